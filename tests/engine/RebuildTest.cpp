// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameRecord.h"

#include "support/GameTable.h"
#include "support/ScriptedDice.h"
#include "support/SentenceName.h"
#include "support/TempWorkDir.h"

#include "DiceRandom.h"
#include "Game.h"
#include "Rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <set>

namespace tumbo::test {
namespace {

namespace fs = std::filesystem;

// Everything a game shows and keeps, at one moment.
struct Moment
{
    GamePosition position;
    std::vector<std::string> board; // every cell and header of the six columns
    PlayArea playArea;
    std::optional<WaitingRecord> waiting;
    bool handOverDue = false;
    std::map<std::string, std::string> files;
    std::size_t viewCalls = 0;

    bool operator==(const Moment&) const = default;
};

Moment momentOf(const GameTable& table)
{
    return {table.game.position(),      table.boardTexts(),       table.game.playArea(),
            table.game.waitingRecord(), table.game.handOverDue(), filesHere(),
            table.view.log.size()};
}

// Before the record's move at a place, a history is swapped for a link that no record may be
// written through, or the history is put back.
struct FileChange
{
    std::string history;
    bool toLink = true;
};

void change(const FileChange& c)
{
    if (c.toLink) {
        if (fs::exists(c.history))
            fs::rename(c.history, c.history + ".kept");
        // The link points at a private file standing in for a full device.
        writeFile("full", "");
        fs::create_symlink("full", c.history);
        return;
    }
    fs::remove(c.history);
    if (fs::exists(c.history + ".kept"))
        fs::rename(c.history + ".kept", c.history);
}

const std::vector<std::string> Names = {"Ann", "Bob", "Cy", "Di", "Ann", "Fay"};

// Plays like a careless person: random picks, rolls and cells, now and then DOUBLE, a move the
// rules refuse, an abandon, new players, and histories that stop taking records.
class RandomGame
{
public:
    explicit RandomGame(unsigned seed) : m_choices(seed), m_random(seed) {}

    std::vector<RecordedMove> record;
    std::map<std::size_t, FileChange> changes;
    std::map<std::size_t, Moment> moments;
    std::vector<std::string> viewLog;

    void play(std::size_t moves, const std::vector<std::size_t>& points)
    {
        GameTable table(m_random);
        std::vector<std::size_t> wanted = points;
        while (record.size() < moves) {
            const std::size_t place = record.size();
            if (std::find(wanted.begin(), wanted.end(), place) != wanted.end()) {
                moments[place] = momentOf(table);
                wanted.erase(std::find(wanted.begin(), wanted.end(), place));
            }
            if (!changes.contains(place))
                maybeChangeFiles(table.game, place);
            else if (m_applied.insert(place).second)
                change(changes[place]);
            const Move move = nextMove(table.game);
            recordMove(record, move, table.game.take(move));
        }
        moments[record.size()] = momentOf(table);
        viewLog = table.view.log;
    }

private:
    std::mt19937 m_choices;
    ClockSeededRandom m_random;
    std::set<std::size_t> m_applied;
    std::string m_linked;

    bool chance(int percent) { return static_cast<int>(m_choices() % 100) < percent; }

    void maybeChangeFiles(const Game& game, std::size_t place)
    {
        const GameState& state = game.state();
        if (!m_linked.empty() && chance(10)) {
            changes[place] = {m_linked, false};
            m_linked.clear();
        } else if (m_linked.empty() && state.SeatCount > 0 && chance(1)) {
            m_linked = state.PlayerName[1 + m_choices() % state.SeatCount] + ".DAT";
            changes[place] = {m_linked, true};
        } else {
            return;
        }
        m_applied.insert(place);
        change(changes[place]);
    }

    Move seating()
    {
        std::vector<std::string> boxes;
        const std::size_t seats = 1 + m_choices() % MaxSeats;
        for (std::size_t seat = 0; seat < seats; ++seat)
            boxes.push_back(chance(10) ? std::string() : Names[m_choices() % Names.size()]);
        return Move::players(boxes);
    }

    Move nextMove(const Game& game)
    {
        const GameState& state = game.state();
        // Mostly the game is handed on once a column is complete; now and then a hand-over
        // comes when there is none to make, and is refused.
        if (game.handOverDue() ? !chance(5) : chance(1))
            return Move::next();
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
        if (!state.DoublerUsed[state.CurrentSeat] && chance(5))
            return Move::doubler();
        const std::vector<BoardRow> free = enterableRows(game.seatPosition(state.CurrentSeat));
        return Move::enter(free[m_choices() % free.size()]);
    }
};

class Rebuild : public ::testing::TestWithParam<unsigned>
{
protected:
    TempWorkDir dir;
};

TEST_P(Rebuild, aGameRebuiltFromItsRecordStandsWhereTheGameStood)
{
    const unsigned seed = GetParam();
    std::mt19937 choices(seed * 7919);
    const std::size_t moves = 200 + choices() % 600;
    std::vector<std::size_t> points;
    for (int i = 0; i < 3; ++i)
        points.push_back(choices() % moves);

    RandomGame original(seed);
    dir.enter("original");
    original.play(moves, points);

    for (const auto& [place, expected] : original.moments) {
        dir.enter("rebuilt-" + std::to_string(place));
        RecordedDice dice;
        GameTable table(dice);
        const std::optional<RebuildStop> stop =
            rebuild(table.game, dice, original.record, place, [&](std::size_t at) {
                if (original.changes.contains(at))
                    change(original.changes.at(at));
            });
        ASSERT_FALSE(stop) << "stopped at " << stop->place << " of " << place;
        const Moment rebuilt = momentOf(table);
        EXPECT_EQ(expected.position, rebuilt.position) << "at " << place;
        EXPECT_EQ(expected.board, rebuilt.board) << "at " << place;
        EXPECT_EQ(expected.playArea, rebuilt.playArea) << "at " << place;
        EXPECT_EQ(expected.waiting, rebuilt.waiting) << "at " << place;
        EXPECT_EQ(expected.files, rebuilt.files) << "at " << place;
        const std::vector<std::string> shown(original.viewLog.begin(),
                                             original.viewLog.begin() + expected.viewCalls);
        EXPECT_EQ(shown, table.view.log)
            << "the same sounds and view calls, in order, at " << place;
    }
}

// 24 games of 200 to 800 moves each, every seat count, rebuilt at four places each.
INSTANTIATE_TEST_SUITE_P(Seeds, Rebuild, ::testing::Range(1u, 25u));

// A record of two turns of one seat: its pick, the entry in Ones, the entry in Twos.
std::vector<RecordedMove> twoTurns()
{
    const std::vector<int> roll = {6, 1, 5, 2, 4, 1, 3, 2, 1, 1};
    return {{Move::players({"Ann"}), roll},
            {Move::enter(BoardRow::Ones), roll},
            {Move::enter(BoardRow::Twos), roll}};
}

struct BrokenRecord
{
    const char* what;
    std::vector<RecordedMove> record;
    RebuildStop stop;
};

class RebuildStops : public ::testing::TestWithParam<BrokenRecord>
{
protected:
    TempWorkDir dir;
};

TEST_P(RebuildStops, atTheFirstMoveTheRulesRefuseOrWhoseDiceDiffer)
{
    const BrokenRecord& c = GetParam();
    RecordedDice dice;
    GameTable table(dice);
    EXPECT_EQ(c.stop, rebuild(table.game, dice, c.record, c.record.size()));
}

std::vector<RecordedMove> changed(std::size_t place, RecordedMove move)
{
    std::vector<RecordedMove> record = twoTurns();
    record[place] = std::move(move);
    return record;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RebuildStops,
    ::testing::Values(
        BrokenRecord{"a cell entered twice",
                     changed(2, {Move::enter(BoardRow::Ones), {}}),
                     {2, Refusal::CellUsed}},
        BrokenRecord{
            "a total row", changed(1, {Move::enter(BoardRow::Grand), {}}), {1, Refusal::NotARow}},
        BrokenRecord{"a hand-over with no column complete",
                     changed(1, {Move::next(), {}}),
                     {1, Refusal::NothingToHandOver}},
        BrokenRecord{
            "draws missing", changed(1, {Move::enter(BoardRow::Ones), {6, 1}}), {1, std::nullopt}},
        BrokenRecord{"a draw too many",
                     changed(0, {Move::players({"Ann"}), {6, 1, 5, 2, 4, 1, 3, 2, 1, 1, 1}}),
                     {0, std::nullopt}},
        BrokenRecord{"a face of seven",
                     changed(0, {Move::players({"Ann"}), {7, 1, 5, 2, 4, 1, 3, 2, 1, 1}}),
                     {0, std::nullopt}},
        BrokenRecord{"a colour of three",
                     changed(0, {Move::players({"Ann"}), {6, 3, 5, 2, 4, 1, 3, 2, 1, 1}}),
                     {0, std::nullopt}}),
    sentence<BrokenRecord>);

TEST(RebuildRecord, aWholeRecordRebuildsWithoutStopping)
{
    TempWorkDir dir;
    RecordedDice dice;
    GameTable table(dice);
    EXPECT_EQ(std::nullopt, rebuild(table.game, dice, twoTurns(), 3));
    EXPECT_EQ("1", table.game.board().cellText(1, BoardRow::Ones));
    EXPECT_EQ("0", table.game.board().cellText(1, BoardRow::Twos));
}

} // namespace
} // namespace tumbo::test
