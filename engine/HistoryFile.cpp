// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryFile.h"

#include "FileLock.h"
#include "HistoryRecord.h"
#include "TextFile.h"

#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace tumbo {

namespace {

// Whether the file about to be appended to, as it stands under the lock, ends where a new line
// can start: after CR or LF, or after nothing but a byte order mark. It is read through a
// descriptor of its own, since the appending one may only write; a file that cannot be read
// counts as ended.
bool endsWithLineEnd(const std::string& fileName, const struct stat& written)
{
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (!S_ISREG(written.st_mode) || written.st_size == 0)
        return true;
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return true;
    struct stat read
    {
    };
    char tail[3] = {'\n', '\n', '\n'};
    const off_t tailSize = written.st_size < 3 ? written.st_size : 3;
    if (::fstat(fd, &read) == 0 && read.st_dev == written.st_dev && read.st_ino == written.st_ino) {
        [[maybe_unused]] const ssize_t got =
            ::pread(fd, tail, static_cast<std::size_t>(tailSize), written.st_size - tailSize);
    }
    ::close(fd);
    const char last = tail[tailSize - 1];
    return last == '\n' || last == '\r' ||
           (written.st_size == 3 && std::string_view(tail, 3) == ByteOrderMark);
}

// Takes back the part of a record that went out before the write failed, so the file keeps
// whole lines only; only when the file still ends with exactly those bytes, for whatever any
// other writer added after them is not ours to remove.
void undoPartialAppend(int fd, off_t sizeBefore, std::size_t ownBytes)
{
    struct stat now
    {
    };
    if (::fstat(fd, &now) == 0 && S_ISREG(now.st_mode) &&
        now.st_size == sizeBefore + static_cast<off_t>(ownBytes)) {
        [[maybe_unused]] const int undone = ::ftruncate(fd, sizeBefore);
    }
}

} // namespace

Status appendLine(const std::string& fileName, const std::string& line)
{
    const Result<AppendedLine> appended = appendLineUndoably(fileName, line);
    return appended.ok() ? Status::success() : Status::failure(appended.error());
}

Result<AppendedLine> appendLineUndoably(const std::string& fileName, const std::string& line)
{
    // Not blocking: a pipe nobody reads fails at once instead of holding the game up. Not
    // following a link: the record goes into the history itself, never into a file it names.
    const int fd =
        ::open(fileName.c_str(),
               O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int error = errno;
        if (error == ELOOP && isSymbolicLink(fileName))
            return linkRefused(FailureKind::CannotWriteToLink, fileName);
        return systemFailure(FailureKind::CannotOpen, fileName, error);
    }

    // Another copy of the game appending to the same history waits here, so the file's end is
    // seen, written and, on a failure, restored by one copy at a time.
    lockExclusive(fd);
    struct stat before
    {
    };
    if (::fstat(fd, &before) != 0) {
        const int error = errno;
        ::close(fd);
        return systemFailure(FailureKind::CannotOpen, fileName, error);
    }

    std::string record = line + "\r\n";
    // A last line left without its end by an editor would swallow the record into itself.
    if (!endsWithLineEnd(fileName, before))
        record.insert(0, "\r\n");
    const WriteOutcome written = writeAll(fd, record);
    if (written.error != 0) {
        if (written.written > 0)
            undoPartialAppend(fd, before.st_size, written.written);
        ::close(fd);
        return systemFailure(FailureKind::CannotWriteTo, fileName, written.error);
    }
    if (::close(fd) != 0)
        return systemFailure(FailureKind::CannotWriteTo, fileName, errno);
    return AppendedLine{
        fileName, static_cast<std::uint64_t>(before.st_dev),
        static_cast<std::uint64_t>(before.st_ino), static_cast<std::int64_t>(before.st_size),
        static_cast<std::int64_t>(before.st_size) + static_cast<std::int64_t>(record.size())};
}

Status takeBackLine(const AppendedLine& line)
{
    const int fd = ::open(line.fileName.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT)
            return Status::success();
        if (error == ELOOP)
            return Status::failure({FailureKind::TakeBackChangedFile, line.fileName, {}});
        return systemFailure(FailureKind::CannotTakeBackFrom, line.fileName, error);
    }
    lockExclusive(fd);
    struct stat now
    {
    };
    if (::fstat(fd, &now) != 0) {
        const int error = errno;
        ::close(fd);
        return systemFailure(FailureKind::CannotTakeBackFrom, line.fileName, error);
    }
    if (!S_ISREG(now.st_mode) || static_cast<std::uint64_t>(now.st_dev) != line.device ||
        static_cast<std::uint64_t>(now.st_ino) != line.inode ||
        static_cast<std::int64_t>(now.st_size) != line.sizeAfter) {
        ::close(fd);
        return Status::failure({FailureKind::TakeBackChangedFile, line.fileName, {}});
    }
    if (::ftruncate(fd, static_cast<off_t>(line.sizeBefore)) != 0) {
        const int error = errno;
        ::close(fd);
        return systemFailure(FailureKind::CannotTakeBackFrom, line.fileName, error);
    }
    if (::close(fd) != 0)
        return systemFailure(FailureKind::CannotTakeBackFrom, line.fileName, errno);
    return Status::success();
}

Result<std::vector<std::string>> readLinesIfPresent(const std::string& fileName)
{
    LineList list;
    const Result<bool> read = readLinesIfPresent(fileName, list, WholeLines);
    if (!read.ok())
        return Status::failure(read.error());
    return std::move(list.lines);
}

Result<int> readAverageScore(const std::string& fileName)
{
    ScoreAverage games;
    const Result<bool> read = readLinesIfPresent(fileName, games, HistoryRecordLength);
    if (!read.ok())
        return Status::failure(read.error());
    return games.average();
}

Result<std::optional<StatFigures>> readStatFigures(const std::string& fileName, StatMode mode)
{
    StatTally tally;
    const Result<bool> read = readLinesIfPresent(fileName, tally, HistoryRecordLength);
    if (!read.ok())
        return Status::failure(read.error());
    return tally.figures(mode);
}

} // namespace tumbo
