// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tumbo {

Status systemFailure(FailureKind kind, const std::string& fileName, int error)
{
    return Status::failure({kind, fileName, std::strerror(error)});
}

Status linkRefused(FailureKind kind, const std::string& fileName)
{
    return Status::failure({kind, fileName, {}});
}

bool isSymbolicLink(const std::string& fileName)
{
    struct stat name
    {
    };
    return ::lstat(fileName.c_str(), &name) == 0 && S_ISLNK(name.st_mode);
}

WriteOutcome writeAll(int fd, std::string_view content)
{
    WriteOutcome outcome;
    while (outcome.written < content.size()) {
        const std::string_view rest = content.substr(outcome.written);
        const ssize_t written = ::write(fd, rest.data(), rest.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            outcome.error = errno;
            return outcome;
        }
        if (written == 0) {
            outcome.error = ENOSPC;
            return outcome;
        }
        outcome.written += static_cast<std::size_t>(written);
    }
    return outcome;
}

Result<std::optional<std::string>> readFileIfPresent(const std::string& fileName)
{
    // Not blocking: a pipe in the file's place must not hold the game up.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return std::optional<std::string>();
        return systemFailure(FailureKind::CannotRead, fileName, errno);
    }

    struct stat file
    {
    };
    if (::fstat(fd, &file) != 0) {
        const int error = errno;
        ::close(fd);
        return systemFailure(FailureKind::CannotRead, fileName, error);
    }
    std::string content;
    // Only a plain file holds lines. A device or a pipe in its place (a link to /dev/full,
    // say) reads as empty instead of without end; a directory fails in read() below.
    if (!S_ISREG(file.st_mode) && !S_ISDIR(file.st_mode)) {
        ::close(fd);
        return std::optional<std::string>(std::move(content));
    }
    if (S_ISREG(file.st_mode))
        content.reserve(static_cast<std::size_t>(file.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            return systemFailure(FailureKind::CannotRead, fileName, error);
        }
        if (got == 0)
            break;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return std::optional<std::string>(std::move(content));
}

} // namespace tumbo
