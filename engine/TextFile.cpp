// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

namespace {

// Opens the file for reading, tells its size to sized and hands its content to block in pieces,
// in order, until block returns false; false when the file does not exist.
template <typename Sized, typename Block>
Result<bool> readBlocksIfPresent(const std::string& fileName, Sized sized, Block block)
{
    // Not blocking: a pipe in the file's place must not hold the game up.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return false;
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
    // Only a plain file holds lines. A device or a pipe in its place (a link to /dev/full,
    // say) reads as empty instead of without end; a directory fails in read() below.
    if (!S_ISREG(file.st_mode) && !S_ISDIR(file.st_mode)) {
        ::close(fd);
        return true;
    }
    if (S_ISREG(file.st_mode))
        sized(static_cast<std::size_t>(file.st_size));
    std::vector<char> buffer(128 * 1024);
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            return systemFailure(FailureKind::CannotRead, fileName, error);
        }
        if (got == 0 || !block(std::string_view(buffer.data(), static_cast<std::size_t>(got))))
            break;
    }
    ::close(fd);
    return true;
}

} // namespace

Result<std::optional<std::string>> readFileIfPresent(const std::string& fileName)
{
    std::string content;
    const Result<bool> read = readBlocksIfPresent(
        fileName, [&content](std::size_t size) { content.reserve(size); },
        [&content](std::string_view block) {
            content.append(block);
            return true;
        });
    if (!read.ok())
        return Status::failure(read.error());
    if (!read.value())
        return std::optional<std::string>();
    return std::optional<std::string>(std::move(content));
}

Result<std::optional<std::string>> readSmallFileIfPresent(const std::string& fileName,
                                                          std::size_t maxBytes)
{
    // Not blocking: opening a pipe for reading would wait for a writer.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return std::optional<std::string>();
        return systemFailure(FailureKind::CannotRead, fileName, errno);
    }
    struct stat file
    {
    };
    Status refused = Status::success();
    if (::fstat(fd, &file) != 0)
        refused = systemFailure(FailureKind::CannotRead, fileName, errno);
    else if (!S_ISREG(file.st_mode))
        refused = Status::failure({FailureKind::NotARegularFile, fileName, {}});
    else if (static_cast<std::uintmax_t>(file.st_size) > maxBytes)
        refused = Status::failure({FailureKind::TooLarge, fileName, {}});
    if (!refused.ok()) {
        ::close(fd);
        return refused;
    }
    // A byte past the size the fstat told shows a file that grew since, and one past maxBytes
    // a file that grew too large.
    std::string content(static_cast<std::size_t>(file.st_size) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == content.size()) {
            if (filled > maxBytes)
                break;
            content.resize(std::min(filled * 2, maxBytes + 1));
        }
        const ssize_t got = ::read(fd, content.data() + filled, content.size() - filled);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            return systemFailure(FailureKind::CannotRead, fileName, error);
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    if (filled > maxBytes)
        return Status::failure({FailureKind::TooLarge, fileName, {}});
    content.resize(filled);
    return std::optional<std::string>(std::move(content));
}

Result<bool> readLinesIfPresent(const std::string& fileName, LineSink& sink,
                                std::size_t headCharacters)
{
    return readLinesIfPresent(fileName, sink, headCharacters,
                              [](std::uint64_t, std::uint64_t) { return true; });
}

Result<bool> readLinesIfPresent(const std::string& fileName, LineSink& sink,
                                std::size_t headCharacters, const ReadProgress& progress)
{
    LineSplitter lines(sink, headCharacters);
    std::uint64_t size = 0;
    std::uint64_t done = 0;
    bool stopped = false;
    const Result<bool> read = readBlocksIfPresent(
        fileName, [&size](std::size_t bytes) { size = bytes; },
        [&](std::string_view block) {
            lines.feed(block);
            done += block.size();
            stopped = !progress(done, size);
            return !stopped;
        });
    if (read.ok() && !stopped)
        lines.finish();
    return read;
}

} // namespace tumbo
