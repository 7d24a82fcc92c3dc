#include "HistoryFile.h"

#include "HistoryRecord.h"
#include "TextFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tumbo {

Status appendLine(const std::string& fileName, const std::string& line)
{
    const int fd = ::open(fileName.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return systemFailure("Cannot open", fileName, errno);

    struct stat before
    {
    };
    if (::fstat(fd, &before) != 0) {
        const int error = errno;
        ::close(fd);
        return systemFailure("Cannot open", fileName, error);
    }

    const std::string record = line + "\r\n";
    const ssize_t written = ::write(fd, record.data(), record.size());
    if (written != static_cast<ssize_t>(record.size())) {
        const int error = written < 0 ? errno : ENOSPC;
        // Take back a partial record so the file keeps whole lines only.
        if (written > 0) {
            [[maybe_unused]] const int undone = ::ftruncate(fd, before.st_size);
        }
        ::close(fd);
        return systemFailure("Cannot write to", fileName, error);
    }
    if (::close(fd) != 0)
        return systemFailure("Cannot write to", fileName, errno);
    return Status::success();
}

Result<std::vector<std::string>> readLinesIfPresent(const std::string& fileName)
{
    const Result<FileContent> file = readWholeFile(fileName);
    if (!file.ok())
        return Status::failure(file.error());
    if (!file.value().text)
        return std::vector<std::string>();
    return splitLines(*file.value().text);
}

} // namespace tumbo
