// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableFile.h"

#include "Checksum.h"
#include "FileReplacement.h"
#include "TextFile.h"
#include "ValueLimits.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace tumbo::strategy {

namespace {

constexpr char Magic[] = "TUMBOTBL";
constexpr std::size_t MagicSize = sizeof Magic - 1;

template <typename T> void put(std::string& out, T number)
{
    for (std::size_t i = 0; i < sizeof(T); ++i)
        out.push_back(static_cast<char>(static_cast<std::uint64_t>(number) >> (8 * i) & 0xff));
}

template <typename T> T take(std::string_view in, std::size_t at)
{
    std::uint64_t number = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        number |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return static_cast<T>(number);
}

TableLoad failed(TableProblem problem)
{
    TableLoad load;
    load.problem = problem;
    return load;
}

// Makes every missing folder on the way to the file, for the user alone.
Status makeFolders(const std::string& path)
{
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return systemFailure(FailureKind::CannotWrite, path, errno);
    }
    return Status::success();
}

// The new file is whole and on disk before it takes the target's name: a reader finds the old
// table or the new one, never a part. A link in the target's place is replaced, not written
// through.
Status replaceWhole(const std::string& path, std::string_view content)
{
    std::string temporary;
    const int fd = makeHeldTemporary(path, temporary);
    if (fd < 0)
        return systemFailure(FailureKind::CannotWrite, path, errno);
    int error = writeAll(fd, content).error;
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    // Renamed while still held, so that it is never found unheld under its temporary name.
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(temporary.c_str());
    ::close(fd);
    if (error != 0)
        return systemFailure(FailureKind::CannotWrite, path, error);
    const std::string folder = path.substr(0, path.rfind('/') + 1) + ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        // Only makes the rename lasting; nothing is lost when it fails.
        [[maybe_unused]] const int synced = ::fsync(dir);
        ::close(dir);
    }
    return Status::success();
}

// Why a table file of fileSize bytes starting with header holds no table for the model.
std::optional<TableProblem> headerProblem(std::string_view header, std::uint64_t fileSize,
                                          const Model& model)
{
    if (header.size() < TableHeaderSize ||
        header.substr(0, MagicSize) != std::string_view(Magic, MagicSize))
        return TableProblem::NotATable;
    if (take<std::uint32_t>(header, 8) != TableFormatVersion ||
        take<std::uint32_t>(header, 12) != TableHeaderSize)
        return TableProblem::OtherFormat;
    if (take<std::uint64_t>(header, 16) != model.rulesFingerprint() ||
        take<std::uint64_t>(header, 24) != model.space().stateCount())
        return TableProblem::OtherRules;
    const std::uint64_t size = ValueTable::byteCount(model.space());
    if (take<std::uint64_t>(header, 32) != size || fileSize != TableHeaderSize + size)
        return TableProblem::Damaged;
    return std::nullopt;
}

// The table in content, whose header and size are right.
TableLoad tableOf(std::string content, const Model& model)
{
    const std::string_view in(content);
    if (take<std::uint64_t>(in, 40) != checksumOf(in.substr(TableHeaderSize)))
        return failed(TableProblem::Damaged);
    ValueTable table = ValueTable::fromBytes(model.space(), std::move(content), TableHeaderSize);
    // A checksum only tells the bytes are those written; a file made to fool it still must
    // hold nothing the coach or a computer player could take for a value.
    if (!ValueLimits(model).hold(model.space(), table))
        return failed(TableProblem::Damaged);
    TableLoad load;
    load.table = std::move(table);
    return load;
}

TableLoad unreadable(const std::string& path, int error)
{
    TableLoad load = failed(TableProblem::Unreadable);
    load.failure = systemFailure(FailureKind::CannotRead, path, error).error();
    return load;
}

struct ReadOutcome
{
    std::size_t got = 0; // less than asked at the end of the file
    int error = 0;
};

ReadOutcome readUpTo(int fd, char* into, std::size_t count)
{
    ReadOutcome outcome;
    while (outcome.got < count) {
        const ssize_t got = ::read(fd, into + outcome.got, count - outcome.got);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            outcome.error = errno;
            break;
        }
        if (got == 0)
            break;
        outcome.got += static_cast<std::size_t>(got);
    }
    return outcome;
}

// The file's content once its header has told its size; nothing larger is ever held.
TableLoad readOpenTable(int fd, const std::string& path, const Model& model)
{
    struct stat file
    {
    };
    if (::fstat(fd, &file) != 0)
        return unreadable(path, errno);
    if (S_ISDIR(file.st_mode))
        return unreadable(path, EISDIR);
    // A device or a pipe in its place holds no table, and is not read without end.
    if (!S_ISREG(file.st_mode))
        return failed(TableProblem::NotATable);
    std::string content(TableHeaderSize, '\0');
    ReadOutcome read = readUpTo(fd, content.data(), TableHeaderSize);
    if (read.error != 0)
        return unreadable(path, read.error);
    content.resize(read.got);
    if (const std::optional<TableProblem> problem =
            headerProblem(content, static_cast<std::uint64_t>(file.st_size), model))
        return failed(*problem);
    const std::size_t size = ValueTable::byteCount(model.space());
    content.resize(TableHeaderSize + size);
    read = readUpTo(fd, content.data() + TableHeaderSize, size);
    if (read.error != 0)
        return unreadable(path, read.error);
    char more = 0;
    // Cut short or grown since its size was taken.
    if (read.got != size || readUpTo(fd, &more, 1).got != 0)
        return failed(TableProblem::Damaged);
    return tableOf(std::move(content), model);
}

} // namespace

std::string formatTableFile(const ValueTable& table, std::uint64_t rulesFingerprint)
{
    const std::string_view bytes = table.bytes();
    std::string out(Magic, MagicSize);
    put<std::uint32_t>(out, TableFormatVersion);
    put<std::uint32_t>(out, TableHeaderSize);
    put<std::uint64_t>(out, rulesFingerprint);
    put<std::uint64_t>(out, (bytes.size() - StateSpace::GroupCount * sizeof(float)) /
                                ValueTable::OffsetBytes);
    put<std::uint64_t>(out, bytes.size());
    put<std::uint64_t>(out, checksumOf(bytes));
    out += bytes;
    return out;
}

TableLoad parseTableFile(std::string content, const Model& model)
{
    if (const std::optional<TableProblem> problem = headerProblem(content, content.size(), model))
        return failed(*problem);
    return tableOf(std::move(content), model);
}

TableLoad readTableFile(const std::string& path, const Model& model)
{
    // Not blocking: a pipe in the file's place must not hold the table's thread up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? failed(TableProblem::Missing) : unreadable(path, errno);
    TableLoad load = readOpenTable(fd, path, model);
    ::close(fd);
    return load;
}

Status writeTableFile(const std::string& path, const ValueTable& table,
                      std::uint64_t rulesFingerprint)
{
    const Status folders = makeFolders(path);
    if (!folders.ok())
        return folders;
    return replaceWhole(path, formatTableFile(table, rulesFingerprint));
}

void removeTableLeftovers(const std::string& path)
{
    removeReplacementLeftovers(path);
}

} // namespace tumbo::strategy
