// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeptHistory.h"

#include "HistoryFile.h"
#include "PlayerFiles.h"
#include "TextFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace tumbo {

namespace {

// A name that fails the check has no history here: no path is made from it, and the callers pass
// its seat over or leave its mark at -1.
std::optional<std::string> historyOf(const std::string& playerName)
{
    if (!checkPlayerFileName(playerName).ok())
        return std::nullopt;
    return historyFileName(playerName);
}

// The bytes of a regular file from offset on, read without following a link.
std::optional<std::string> tailOf(const std::string& fileName, std::int64_t offset,
                                  std::int64_t size)
{
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    // Needs 0 <= offset <= size, or the length would wrap round; takeBackUnderWay sees to both
    // before it calls.
    std::string tail(static_cast<std::size_t>(size - offset), '\0');
    const ssize_t got = ::pread(fd, tail.data(), tail.size(), offset);
    ::close(fd);
    // A short read, as when the file has shrunk since its size was taken, gives nothing rather
    // than a tail padded with zeros.
    if (got != static_cast<ssize_t>(tail.size()))
        return std::nullopt;
    return tail;
}

// What one move can add to a history shared by `seats` seats: a record a seat, each perhaps
// after the end of a last line left open.
bool recordsOfOneMove(const std::string& added, std::size_t seats)
{
    // One seat can add two LFs: one closing the open line, one ending its own record. Two seats
    // sharing a history may thus add four; a fifth means that something else wrote there too.
    return !added.empty() && added.back() == '\n' &&
           static_cast<std::size_t>(std::count(added.begin(), added.end(), '\n')) <= 2 * seats;
}

} // namespace

// Seats count from 1 in the state and from 0 in the result, so seat 3 is marks[2]. Each seat gets
// a mark, file or not, because takeBackUnderWay wants as many marks as seats.
std::vector<HistoryMark> historyMarks(const GameState& state)
{
    std::vector<HistoryMark> marks;
    for (int seat = 1; seat <= state.SeatCount; ++seat) {
        HistoryMark mark;
        struct stat file
        {
        };
        const std::optional<std::string> name = historyOf(state.PlayerName[seat]);
        // lstat does not follow links, so a link is marked as no file.
        if (name && ::lstat(name->c_str(), &file) == 0 && S_ISREG(file.st_mode))
            mark = {static_cast<std::uint64_t>(file.st_dev),
                    static_cast<std::uint64_t>(file.st_ino), file.st_size};
        marks.push_back(mark);
    }
    return marks;
}

void syncHistories(const GameState& state)
{
    std::set<std::string> synced;
    for (int seat = 1; seat <= state.SeatCount; ++seat) {
        const std::optional<std::string> name = historyOf(state.PlayerName[seat]);
        // Seats with the same name share one history, which needs syncing once.
        if (!name || !synced.insert(*name).second)
            continue;
        const int fd = ::open(name->c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A descriptor opened for reading will do: the sync covers the file's data, whoever wrote
        // it. Failures are passed over, and the caller hears of none.
        [[maybe_unused]] const int done = ::fdatasync(fd);
        ::close(fd);
    }
}

Status takeBackUnderWay(const KeptGame& game)
{
    // Marks that do not match the seats one for one cannot be assigned, so no file is touched.
    if (!game.underWay || game.underWay->size() != game.seats.size())
        return Status::success();
    std::set<std::string> done;
    for (std::size_t seat = 0; seat < game.seats.size(); ++seat) {
        const std::optional<std::string> name = historyOf(game.seats[seat].name);
        if (!name || !done.insert(*name).second)
            continue;
        // The shared file is handled once, at the first seat with its name, so the limit on its
        // lines has to count all the seats that write to it.
        const std::size_t sharing = static_cast<std::size_t>(
            std::count_if(game.seats.begin(), game.seats.end(), [&](const KeptSeat& other) {
                return other.name == game.seats[seat].name;
            }));
        const HistoryMark& before = (*game.underWay)[seat];
        struct stat now
        {
        };
        // Only a file that has grown is looked at. With a mark of 1311 and a size of 1400, the 89
        // bytes from 1311 on are examined; a mark of -1 lets even an empty file through, which
        // recordsOfOneMove then turns down.
        if (::lstat(name->c_str(), &now) != 0 || !S_ISREG(now.st_mode) ||
            now.st_size <= before.size)
            continue;
        // The mark -1 for no file becomes offset 0: the whole file is then what was added.
        const std::int64_t from = std::max<std::int64_t>(before.size, 0);
        const std::optional<std::string> added = tailOf(*name, from, now.st_size);
        if (!added || !recordsOfOneMove(*added, sharing))
            continue;
        if (before.size < 0) {
            // The move made the file: it goes again.
            if (::unlink(name->c_str()) != 0)
                return systemFailure(FailureKind::CannotWrite, *name, errno);
            continue;
        }
        // Another file under the same name may be longer too, but its bytes past the old size are
        // not the move's, so it is left alone.
        if (before.device != static_cast<std::uint64_t>(now.st_dev) ||
            before.inode != static_cast<std::uint64_t>(now.st_ino))
            continue;
        const Status undone = takeBackLine({*name, before.device, before.inode, before.size,
                                            static_cast<std::int64_t>(now.st_size)});
        // Histories handled before a failure stay as they are now; a file already removed is
        // passed over if this is called again.
        if (!undone.ok())
            return undone;
    }
    return Status::success();
}

} // namespace tumbo
