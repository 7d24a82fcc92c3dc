// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableFile.h"

#include "Checksum.h"
#include "TextFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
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

// A new file beside the target, whole and on disk before it takes the target's name: a reader
// finds the old table or the new one, never a part. A link in the target's place is replaced,
// not written through.
Status replaceWhole(const std::string& path, std::string_view content)
{
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return systemFailure(FailureKind::CannotWrite, path, errno);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    int error = ::fchmod(fd, 0666 & ~mask) == 0 ? 0 : errno;
    if (error == 0)
        error = writeAll(fd, content).error;
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return systemFailure(FailureKind::CannotWrite, path, error);
    }
    const std::string folder = path.substr(0, path.rfind('/') + 1) + ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        // Only makes the rename lasting; nothing is lost when it fails.
        [[maybe_unused]] const int synced = ::fsync(dir);
        ::close(dir);
    }
    return Status::success();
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

TableLoad parseTableFile(std::string content, const StateSpace& space,
                         std::uint64_t rulesFingerprint)
{
    const std::string_view in(content);
    if (in.size() < TableHeaderSize ||
        in.substr(0, MagicSize) != std::string_view(Magic, MagicSize))
        return failed(TableProblem::NotATable);
    if (take<std::uint32_t>(in, 8) != TableFormatVersion ||
        take<std::uint32_t>(in, 12) != TableHeaderSize)
        return failed(TableProblem::OtherFormat);
    if (take<std::uint64_t>(in, 16) != rulesFingerprint ||
        take<std::uint64_t>(in, 24) != space.stateCount())
        return failed(TableProblem::OtherRules);
    const std::size_t size = ValueTable::byteCount(space);
    if (take<std::uint64_t>(in, 32) != size || in.size() != TableHeaderSize + size ||
        take<std::uint64_t>(in, 40) != checksumOf(in.substr(TableHeaderSize)))
        return failed(TableProblem::Damaged);
    TableLoad load;
    load.table = ValueTable::fromBytes(space, std::move(content), TableHeaderSize);
    return load;
}

TableLoad readTableFile(const std::string& path, const StateSpace& space,
                        std::uint64_t rulesFingerprint)
{
    Result<std::optional<std::string>> file = readFileIfPresent(path);
    if (!file.ok()) {
        TableLoad load = failed(TableProblem::Unreadable);
        load.failure = file.error();
        return load;
    }
    if (!file.value())
        return failed(TableProblem::Missing);
    return parseTableFile(*file.value(), space, rulesFingerprint);
}

Status writeTableFile(const std::string& path, const ValueTable& table,
                      std::uint64_t rulesFingerprint)
{
    const Status folders = makeFolders(path);
    if (!folders.ok())
        return folders;
    return replaceWhole(path, formatTableFile(table, rulesFingerprint));
}

} // namespace tumbo::strategy
