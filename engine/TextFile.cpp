#include "TextFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tumbo {

Status systemFailure(const std::string& what, const std::string& fileName, int error)
{
    return Status::failure(what + " \"" + fileName + "\": " + std::strerror(error));
}

Result<FileContent> readWholeFile(const std::string& fileName)
{
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return FileContent{std::nullopt, errno};

    std::string content;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            return systemFailure("Cannot read", fileName, error);
        }
        if (got == 0)
            break;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return FileContent{std::move(content), 0};
}

} // namespace tumbo
