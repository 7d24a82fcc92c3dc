// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileReplacement.h"

#include "FileLock.h"
#include "TextFile.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tumbo {

namespace {

constexpr std::size_t TemporarySuffixLength = 6; // the XXXXXX of mkostemp

std::string directoryOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string baseNameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file whose replacement gives name to its temporary file, or nothing: the file's name, a
// full stop and six letters or digits, as mkostemp fills them in.
std::optional<std::string_view> replacedFileOf(std::string_view name)
{
    if (name.size() < 2 + TemporarySuffixLength)
        return std::nullopt;
    const std::size_t dot = name.size() - TemporarySuffixLength - 1;
    if (name[dot] != '.')
        return std::nullopt;
    for (const char c : name.substr(dot + 1)) {
        const bool letterOrDigit =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit)
            return std::nullopt;
    }
    return name.substr(0, dot);
}

// Whether the name still stands for the open file, not for one put in its place.
bool nameIsStillFile(const std::string& name, int fd)
{
    struct stat named
    {
    };
    struct stat open
    {
    };
    return ::lstat(name.c_str(), &named) == 0 && ::fstat(fd, &open) == 0 &&
           named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

// Six letters or digits, as mkostemp would choose them, from the system's random source.
std::string temporarySuffix()
{
    static constexpr char Letters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char bytes[TemporarySuffixLength] = {};
    std::size_t got = 0;
    while (got < sizeof bytes) {
        const ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
        if (n > 0)
            got += static_cast<std::size_t>(n);
        else if (errno != EINTR)
            break;
    }
    std::string suffix(TemporarySuffixLength, 'a');
    for (std::size_t i = 0; i < got; ++i)
        suffix[i] = Letters[bytes[i] % (sizeof Letters - 1)];
    return suffix;
}

// The rename is only durable once the directory itself is on disk; a failure
// here loses nothing that was there before, so it is not reported.
void syncDirectory(const std::string& directory)
{
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    [[maybe_unused]] const int synced = ::fsync(fd);
    ::close(fd);
}

// mode is the replaced file's, or nothing for a new file, which keeps the mode the umask gave it.
Status replaceByRename(const std::string& file, std::string_view content,
                       std::optional<mode_t> mode)
{
    std::string temporary;
    const int fd = makeHeldTemporary(file, temporary);
    if (fd < 0)
        return systemFailure(FailureKind::CannotWrite, file, errno);

    int error = !mode || ::fchmod(fd, *mode) == 0 ? 0 : errno;
    if (error == 0)
        error = writeAll(fd, content).error;
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    // Renamed before it is closed, so that it is never found unheld under its temporary name;
    // the fsync has settled whether the content is on disk.
    if (error == 0 && ::rename(temporary.c_str(), file.c_str()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(temporary.c_str());
    ::close(fd);
    if (error != 0)
        return systemFailure(FailureKind::CannotWrite, file, error);
    syncDirectory(directoryOf(file));
    return Status::success();
}

// A device or a pipe holds no content that could be lost, and cannot be renamed over.
Status writeInPlace(const std::string& file, std::string_view content)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return systemFailure(FailureKind::CannotWrite, file, errno);
    int error = writeAll(fd, content).error;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
        return systemFailure(FailureKind::CannotWrite, file, error);
    return Status::success();
}

Status replaceWhole(const std::string& fileName, std::string_view content, bool regularOnly)
{
    struct stat old
    {
    };
    if (::lstat(fileName.c_str(), &old) != 0) {
        if (errno != ENOENT)
            return systemFailure(FailureKind::CannotWrite, fileName, errno);
        return replaceByRename(fileName, content, std::nullopt);
    }
    // A link made in the file's place after this check is replaced by the rename itself,
    // never written through.
    if (S_ISLNK(old.st_mode))
        return linkRefused(FailureKind::CannotWriteLink, fileName);
    if (regularOnly && !S_ISREG(old.st_mode))
        return Status::failure({FailureKind::NotARegularFile, fileName, {}});
    // A directory in the file's place is refused by the rename itself.
    if (!S_ISREG(old.st_mode) && !S_ISDIR(old.st_mode))
        return writeInPlace(fileName, content);
    // A rename would pass over a read-only file; it stays protected as its owner wants.
    if (::access(fileName.c_str(), W_OK) != 0)
        return systemFailure(FailureKind::CannotWrite, fileName, errno);
    return replaceByRename(fileName, content, old.st_mode & 07777);
}

} // namespace

int makeHeldTemporary(const std::string& file, std::string& temporary)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        temporary = file + "." + temporarySuffix();
        // Made with the mode a new file gets, so the umask applies: asking the process for its
        // umask would change it for every thread meanwhile.
        const int fd =
            ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        lockExclusive(fd);
        if (nameIsStillFile(temporary, fd))
            return fd;
        ::close(fd);
    }
    errno = EBUSY;
    return -1;
}

Status replaceFileWhole(const std::string& fileName, std::string_view content)
{
    return replaceWhole(fileName, content, false);
}

Status replaceRegularFileWhole(const std::string& fileName, std::string_view content)
{
    return replaceWhole(fileName, content, true);
}

void removeReplacementLeftovers(const std::string& fileName)
{
    const std::string file = baseNameOf(fileName);
    removeReplacementLeftoversIn(directoryOf(fileName),
                                 [&file](std::string_view name) { return name == file; });
}

void removeReplacementLeftoversIn(const std::string& directory,
                                  const std::function<bool(std::string_view fileName)>& ours)
{
    DIR* entries = ::opendir(directory.c_str());
    if (entries == nullptr)
        return;
    while (const dirent* entry = ::readdir(entries)) {
        const std::optional<std::string_view> replaced = replacedFileOf(entry->d_name);
        if (!replaced || !ours(*replaced))
            continue;
        const std::string leftover = directory + "/" + entry->d_name;
        const int fd = ::open(leftover.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat status
        {
        };
        // The replacement makes plain files only; anything else of that name is someone else's.
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && tryLockExclusive(fd) &&
            nameIsStillFile(leftover, fd))
            ::unlink(leftover.c_str());
        ::close(fd);
    }
    ::closedir(entries);
}

} // namespace tumbo
