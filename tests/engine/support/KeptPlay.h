// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FakeView.h"
#include "FixedClock.h"
#include "TempWorkDir.h"

#include "DiceRandom.h"
#include "Game.h"
#include "GameKeeper.h"
#include "KeptGameFile.h"
#include "Rules.h"

#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace tumbo::test {

inline constexpr std::uint64_t TestRules = 0x00c0ffee00c0ffeeu;

// A game wired to recording fakes, playing in the working directory of the moment.
struct KeptTable
{
    FakeView view;
    SoundGate sounds{view};
    FixedClock clock;
    Game game;

    explicit KeptTable(DiceRandom& dice) : game(view, sounds, dice, clock) { game.StartUp(); }
};

// Everything a game shows and keeps at one moment, but the kept game's own file.
struct KeptMoment
{
    GamePosition position;
    std::vector<std::string> board; // every header and cell of the seats' columns
    PlayArea playArea;
    std::optional<WaitingRecord> waiting;
    std::map<std::string, std::string> histories;

    bool operator==(const KeptMoment&) const = default;
};

inline std::map<std::string, std::string> historiesHere()
{
    namespace fs = std::filesystem;
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::current_path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(KeptGameFileName))
            continue;
        files[name] = entry.is_symlink() ? "link to " + fs::read_symlink(entry.path()).string()
                                         : readFile(name);
    }
    return files;
}

inline KeptMoment keptMomentOf(const Game& game)
{
    KeptMoment moment{game.position(), {}, game.playArea(), game.waitingRecord(), historiesHere()};
    const ScoreBoard& board = game.board();
    // The columns of seats beyond the game's are hidden, whatever an earlier game left there.
    for (int seat = 1; seat <= game.state().SeatCount; ++seat) {
        moment.board.push_back(board.nameHeader(seat) + "|" + board.averageHeader(seat));
        for (int row = 1; row <= RowCount; ++row)
            moment.board.push_back(board.cellText(seat, rowFromCode(row)));
    }
    // Why a waiting column's record failed is not kept, only that it did: the next try says.
    if (moment.waiting)
        moment.waiting->why = {};
    return moment;
}

// Plays like a careless person, the same moves for the same seed: random picks (some twice),
// rolls and cells, DOUBLE now and then taken back, moves the rules refuse, an abandon, new
// players, and a history that for a while takes no records.
class CarelessPlayer
{
public:
    explicit CarelessPlayer(unsigned seed) : m_choices(seed) {}

    Move next(const Game& game)
    {
        const GameState& state = game.state();
        // A completed column waits for its stat board to close; now and then a roll comes
        // first, and is refused.
        if (game.handOverDue())
            return chance(10) ? Move::roll() : Move::next();
        if (state.SeatCount == 0 || (state.GameIdle && chance(30)))
            return seating();
        if (state.GameIdle || chance(1))
            return Move::newGame(chance(50));
        if (chance(2))
            return Move::unpick(1 + static_cast<int>(m_choices() % DieCount));
        if (game.waitingRecord() || (game.playArea().rollDiceEnabled && chance(40))) {
            if (chance(50))
                return Move::pick(1 + static_cast<int>(m_choices() % DieCount));
            return Move::roll();
        }
        if (!state.DoublerUsed[state.CurrentSeat] && chance(8))
            return Move::doubler();
        const std::vector<BoardRow> free = enterableRows(game.seatPosition(state.CurrentSeat));
        if (chance(3))
            return Move::enter(BoardRow::Ones); // perhaps used already: refused
        return Move::enter(free[m_choices() % free.size()]);
    }

    // Now and then the first seat's history becomes a link no record is written through, and
    // later is itself again.
    void maybeBlockHistory(const Game& game)
    {
        namespace fs = std::filesystem;
        const GameState& state = game.state();
        if (!m_blocked.empty() && chance(10)) {
            fs::remove(m_blocked);
            if (fs::exists(m_blocked + ".kept"))
                fs::rename(m_blocked + ".kept", m_blocked);
            m_blocked.clear();
        } else if (m_blocked.empty() && state.SeatCount > 0 && chance(1)) {
            m_blocked = state.PlayerName[1] + ".DAT";
            if (fs::exists(m_blocked))
                fs::rename(m_blocked, m_blocked + ".kept");
            // The link points at a private file of the test's folder.
            writeFile("elsewhere", "");
            fs::create_symlink("elsewhere", m_blocked);
        }
    }

private:
    bool chance(int percent) { return static_cast<int>(m_choices() % 100) < percent; }

    Move seating()
    {
        static const std::vector<std::string> Names = {"Ann", "Bob", "Cy", "Di", "Ann", "Maven"};
        std::vector<std::string> boxes;
        const std::size_t seats = 1 + m_choices() % MaxSeats;
        for (std::size_t seat = 0; seat < seats; ++seat)
            boxes.push_back(chance(10) ? std::string() : Names[m_choices() % Names.size()]);
        return Move::players(boxes);
    }

    std::mt19937 m_choices;
    std::string m_blocked;
};

} // namespace tumbo::test
