#include "RosterFile.h"

#include "FileLock.h"
#include "GameState.h"
#include "HistoryRecord.h"
#include "PlayerFiles.h"
#include "TextCut.h"
#include "TextFile.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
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

// A name the rewrite of `roster` gives its temporary file: the roster's name, a full stop and
// six letters or digits, as mkostemp fills them in.
bool isTemporaryName(std::string_view name, std::string_view roster)
{
    if (name.size() != roster.size() + 1 + TemporarySuffixLength || !name.starts_with(roster) ||
        name[roster.size()] != '.')
        return false;
    for (const char c : name.substr(roster.size() + 1)) {
        const bool letterOrDigit =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit)
            return false;
    }
    return true;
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

// A new temporary file beside the roster, locked for as long as it is open: another copy of the
// game, starting meanwhile, removes only the ones nobody holds. One removed in the moment
// between its making and its locking is made anew. -1 and errno on a failure.
int makeHeldTemporary(const std::string& roster, std::string& temporary)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        temporary = roster + "." + std::string(TemporarySuffixLength, 'X');
        const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
        if (fd < 0)
            return -1;
        lockExclusive(fd);
        if (nameIsStillFile(temporary, fd))
            return fd;
        ::close(fd);
    }
    errno = EBUSY;
    return -1;
}

// A new file beside the old one, complete and on disk before it takes the old one's name,
// so a reader finds either the whole old roster or the whole new one.
Status replaceWhole(const std::string& roster, std::string_view content, mode_t mode)
{
    std::string temporary;
    const int fd = makeHeldTemporary(roster, temporary);
    if (fd < 0)
        return systemFailure(FailureKind::CannotWrite, roster, errno);

    int error = ::fchmod(fd, mode) == 0 ? 0 : errno;
    if (error == 0)
        error = writeAll(fd, content).error;
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    // Renamed before it is closed, so that it is never found unheld under its temporary name;
    // the fsync has settled whether the content is on disk.
    if (error == 0 && ::rename(temporary.c_str(), roster.c_str()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(temporary.c_str());
    ::close(fd);
    if (error != 0)
        return systemFailure(FailureKind::CannotWrite, roster, error);
    syncDirectory(directoryOf(roster));
    return Status::success();
}

// A device or a pipe holds no roster that could be lost, and cannot be renamed over.
Status writeInPlace(const std::string& roster, std::string_view content)
{
    const int fd = ::open(roster.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return systemFailure(FailureKind::CannotWrite, roster, errno);
    int error = writeAll(fd, content).error;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
        return systemFailure(FailureKind::CannotWrite, roster, error);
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
            return systemFailure(FailureKind::CannotWrite, fileName, errno);
        return replaceWhole(fileName, content, newFileMode());
    }
    // A link made in the roster's place after this check is replaced by the rename itself,
    // never written through.
    if (S_ISLNK(old.st_mode))
        return linkRefused(FailureKind::CannotWriteLink, fileName);
    // A directory in the roster's place is refused by the rename itself.
    if (!S_ISREG(old.st_mode) && !S_ISDIR(old.st_mode))
        return writeInPlace(fileName, content);
    // A rename would pass over a read-only roster; it stays protected as its owner wants.
    if (::access(fileName.c_str(), W_OK) != 0)
        return systemFailure(FailureKind::CannotWrite, fileName, errno);
    return replaceWhole(fileName, content, old.st_mode & 07777);
}

void removeRosterLeftovers(const std::string& fileName)
{
    const std::string directory = directoryOf(fileName);
    const std::string roster = baseNameOf(fileName);
    DIR* entries = ::opendir(directory.c_str());
    if (entries == nullptr)
        return;
    while (const dirent* entry = ::readdir(entries)) {
        if (!isTemporaryName(entry->d_name, roster))
            continue;
        const std::string leftover =
            fileName.substr(0, fileName.size() - roster.size()) + entry->d_name;
        const int fd = ::open(leftover.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat file
        {
        };
        // The rewrite makes plain files only; anything else of that name is someone else's.
        if (::fstat(fd, &file) == 0 && S_ISREG(file.st_mode) && tryLockExclusive(fd) &&
            nameIsStillFile(leftover, fd))
            ::unlink(leftover.c_str());
        ::close(fd);
    }
    ::closedir(entries);
}

bool isOfferableName(const std::string& name)
{
    return checkPlayerFileName(name).ok();
}

} // namespace tumbo
