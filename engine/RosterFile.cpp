#include "RosterFile.h"

#include "GameState.h"
#include "HistoryRecord.h"
#include "PlayerFiles.h"
#include "TextCut.h"
#include "TextFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tumbo {

namespace {

std::string directoryOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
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

// A new file beside the old one, complete and on disk before it takes the old one's name,
// so a reader finds either the whole old roster or the whole new one.
Status replaceWhole(const std::string& target, std::string_view content, mode_t mode,
                    const std::string& shownName)
{
    std::string temporary = target + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return systemFailure("Cannot write", shownName, errno);

    int error = ::fchmod(fd, mode) == 0 ? 0 : errno;
    if (error == 0)
        error = writeAll(fd, content).error;
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return systemFailure("Cannot write", shownName, error);
    }
    syncDirectory(directoryOf(target));
    return Status::success();
}

// A device or a pipe holds no roster that could be lost, and cannot be renamed over.
Status writeInPlace(const std::string& target, std::string_view content,
                    const std::string& shownName)
{
    const int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return systemFailure("Cannot write", shownName, errno);
    int error = writeAll(fd, content).error;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
        return systemFailure("Cannot write", shownName, error);
    return Status::success();
}

} // namespace

std::vector<std::string> parseRoster(std::string_view content)
{
    std::vector<std::string> names = splitLines(content);
    for (std::string& name : names)
        name = cutToCharacters(name, PlayerNameLength);
    return names;
}

std::string formatRoster(const std::vector<std::string>& names)
{
    std::string content;
    // The reader drops a byte order mark at the start of the file; a first name that begins
    // with one (U+FEFF) keeps it behind a mark of the file's own.
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (!names.empty() && names.front().starts_with(ByteOrderMark))
        content += ByteOrderMark;
    for (const std::string& name : names)
        content += cutToCharacters(name, PlayerNameLength) + "\r\n";
    return content;
}

Result<std::vector<std::string>> readRoster(const std::string& fileName)
{
    const Result<std::optional<std::string>> file = readFileIfPresent(fileName);
    if (!file.ok())
        return Status::failure(file.error());
    if (!file.value())
        return std::vector<std::string>();
    return parseRoster(*file.value());
}

Result<std::size_t> countRosterLines(const std::string& fileName)
{
    const Result<std::vector<std::string>> names = readRoster(fileName);
    if (!names.ok())
        return Status::failure(names.error());
    return names.value().size();
}

Status writeRoster(const std::vector<std::string>& names, const std::string& fileName)
{
    const std::string content = formatRoster(names);

    struct stat old
    {
    };
    if (::lstat(fileName.c_str(), &old) != 0) {
        if (errno != ENOENT)
            return systemFailure("Cannot write", fileName, errno);
        return replaceWhole(fileName, content, newFileMode(), fileName);
    }
    // A link made in the roster's place after this check is replaced by the rename itself,
    // never written through.
    if (S_ISLNK(old.st_mode))
        return linkRefused("Cannot write", fileName);
    // A directory in the roster's place is refused by the rename itself.
    if (!S_ISREG(old.st_mode) && !S_ISDIR(old.st_mode))
        return writeInPlace(fileName, content, fileName);
    // A rename would pass over a read-only roster; it stays protected as its owner wants.
    if (::access(fileName.c_str(), W_OK) != 0)
        return systemFailure("Cannot write", fileName, errno);
    return replaceWhole(fileName, content, old.st_mode & 07777, fileName);
}

bool isOfferableName(const std::string& name)
{
    return checkPlayerFileName(name).ok();
}

} // namespace tumbo
