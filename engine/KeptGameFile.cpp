// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeptGameFile.h"

#include "FileLock.h"
#include "FileReplacement.h"
#include "KeptGame.h"
#include "TextFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tumbo {

namespace {

// "Tumbo.game" gives ".", "/Tumbo.game" gives "/" and "games/Tumbo.game" gives "games".
std::string folderOf(const std::string& fileName)
{
    const std::size_t slash = fileName.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : fileName.substr(0, slash);
}

// A rename that fails rather than replace what has the new name.
int renameWithoutReplacing(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    // These two errors mean that the flag is not supported; others go back as they are, among them
    // EEXIST, on which moveAside tries its next name.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system that cannot rename so: the name is checked first, which leaves a moment in
    // which another program could take it.
    struct stat taken
    {
    };
    if (::lstat(to.c_str(), &taken) == 0)
        return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

} // namespace

KeptGameFile::KeptGameFile(std::string fileName) : m_fileName(std::move(fileName)) {}

KeptGameFile::~KeptGameFile()
{
    // Closing the descriptor gives up the folder's lock, so it has to stay open as long as the
    // game is owned.
    if (m_folderLock >= 0)
        ::close(m_folderLock);
}

bool KeptGameFile::own()
{
    if (m_owned)
        return true;
    // The descriptor outlives a failed try, so a later call asks for the lock again without
    // opening the folder anew.
    if (m_folderLock < 0)
        m_folderLock = ::open(folderOf(m_fileName).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folderLock < 0)
        return false;
    // The test below reads the errno this call leaves, so no other call may come between them.
    if (tryLockExclusive(m_folderLock))
        return m_owned = true;
    // Held elsewhere, or a file system without locks.
    if (errno != EWOULDBLOCK)
        return m_owned = true;
    return false;
}

Result<std::optional<std::string>> KeptGameFile::read() const
{
    // A link is refused even when it leads to a regular file.
    if (isSymbolicLink(m_fileName))
        return Status::failure({FailureKind::NotARegularFile, m_fileName, {}});
    return readSmallFileIfPresent(m_fileName, MaxKeptGameBytes);
}

Status KeptGameFile::replace(const std::string& content)
{
    return replaceRegularFileWhole(m_fileName, content);
}

Status KeptGameFile::append(const std::string& line)
{
    // Without O_CREAT a missing file is a failure, not the start of a file that lacks its header.
    // O_NONBLOCK keeps the open from waiting on a FIFO, and O_NOFOLLOW turns a link into ELOOP.
    const int fd =
        ::open(m_fileName.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP)
            return linkRefused(FailureKind::CannotWriteToLink, m_fileName);
        return systemFailure(FailureKind::CannotWriteTo, m_fileName, errno);
    }
    struct stat file
    {
    };
    // The checks ask the open descriptor, not the name, so they hold for the very file that is
    // written. The size limit matches the one in read(), so that no step makes the file too large
    // to be read back.
    Status status = Status::success();
    if (::fstat(fd, &file) != 0)
        status = systemFailure(FailureKind::CannotWriteTo, m_fileName, errno);
    else if (!S_ISREG(file.st_mode))
        status = Status::failure({FailureKind::NotARegularFile, m_fileName, {}});
    else if (static_cast<std::size_t>(file.st_size) + line.size() > MaxKeptGameBytes)
        status = Status::failure({FailureKind::TooLarge, m_fileName, {}});
    if (status.ok()) {
        const WriteOutcome written = writeAll(fd, line);
        int error = written.error;
        if (error == 0 && ::fdatasync(fd) != 0)
            error = errno;
        if (error != 0) {
            // Only a part of a line is cut off, back to the length found before the write: with
            // 500 bytes on file and 12 of 40 written, the file returns to 500. Left there, the
            // part would run into the next line appended.
            if (written.written != 0 && written.written < line.size()) {
                [[maybe_unused]] const int cut = ::ftruncate(fd, file.st_size);
            }
            status = systemFailure(FailureKind::CannotWriteTo, m_fileName, error);
        }
    }
    ::close(fd);
    return status;
}

Status KeptGameFile::remove()
{
    // A file that is already gone counts as removed.
    if (::unlink(m_fileName.c_str()) != 0 && errno != ENOENT)
        return systemFailure(FailureKind::CannotWrite, m_fileName, errno);
    return Status::success();
}

Result<std::string> KeptGameFile::moveAside()
{
    const std::string bad = m_fileName + ".bad";
    // Tries NAME.bad, then NAME.bad.2 up to NAME.bad.99. Only a taken name leads on to the next;
    // another error ends the search, and so does running out of names, which is reported as
    // EEXIST.
    for (int number = 1; number <= 99; ++number) {
        const std::string aside = number == 1 ? bad : bad + "." + std::to_string(number);
        const int error = renameWithoutReplacing(m_fileName, aside);
        if (error == 0)
            return aside;
        if (error != EEXIST)
            return systemFailure(FailureKind::CannotWrite, m_fileName, error);
    }
    return systemFailure(FailureKind::CannotWrite, m_fileName, EEXIST);
}

} // namespace tumbo
