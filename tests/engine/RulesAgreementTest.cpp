// SPDX-License-Identifier: GPL-3.0-or-later
#include "CategoryRules.h"
#include "Game.h"
#include "Rules.h"
#include "support/Columns.h"
#include "support/EntryCases.h"
#include "support/FakeView.h"
#include "support/FixedClock.h"
#include "support/GameFixture.h"
#include "support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace tumbo::test {
namespace {

// Dice that often fall as the die before them, so five of a kind and one-colour rolls come up
// many times a game; with no repeats they are fair.
class LoadedDice : public DiceRandom
{
public:
    LoadedDice(std::uint32_t seed, double repeat) : m_engine(seed), m_repeat(repeat) {}

    int draw(int highest) override
    {
        int& last = highest == 6 ? m_lastValue : m_lastColour;
        if (last == 0 || std::uniform_real_distribution<double>(0, 1)(m_engine) >= m_repeat)
            last = std::uniform_int_distribution<int>(1, highest)(m_engine);
        return last;
    }

private:
    std::mt19937 m_engine;
    double m_repeat;
    int m_lastValue = 0;
    int m_lastColour = 0;
};

// A seat's position read off the game's state and board, as a player sees it.
SeatPosition seatOnBoard(const Game& game, int seat)
{
    SeatPosition position;
    const GameState& state = game.state();
    position.scores = state.RowScores[seat];
    for (int code = 1; code <= RowCount; ++code) {
        const BoardRow row = rowFromCode(code);
        position.entered[row] = isClickable(row) && !game.board().cellText(seat, row).empty();
    }
    position.dumpersLeft = state.DumpersLeft[seat];
    position.doublerUsed = state.DoublerUsed[seat];
    return position;
}

GamePosition gameOnBoard(const Game& game)
{
    GamePosition position;
    position.seatCount = game.state().SeatCount;
    position.currentSeat = game.state().CurrentSeat;
    for (int seat = 1; seat <= position.seatCount; ++seat)
        position.seats[seat] = seatOnBoard(game, seat);
    const GameState& state = game.state();
    position.turn = {state.Dice, state.DiceColors, state.RollFlags, state.RollCount,
                     state.DoublerPending};
    return position;
}

// Plays whole games with random picks, rolls, doublers and clicks (now and then on a used
// cell), and checks every click against what the pure rules say it does.
class RulesAgreement : public ::testing::Test
{
protected:
    TempWorkDir dir;
    FixedClock clock;
    std::mt19937 choices{20260307};
    int entriesChecked = 0;
    OneBased<int, MaxSeats> turnsOf; // entries of each seat in the game being played
    std::set<std::string> seen;      // the sounds the games made, to show they met every rule

    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(choices) < p; }
    template <typename T> const T& pick(const std::vector<T>& from)
    {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(choices)];
    }

    void playGame(Game& game, FakeView& view, const std::vector<std::string>& names)
    {
        ASSERT_TRUE(game.SeatPlayers(names));
        turnsOf.fill(0);
        std::vector<std::string> histories;
        for (const std::string& name : names)
            histories.push_back(readFile(name + ".DAT"));
        game.NewGame();
        while (!game.state().GameIdle) {
            const int rerolls = std::uniform_int_distribution<int>(0, 2)(choices);
            for (int roll = 0; roll < rerolls && game.playArea().rollDiceEnabled; ++roll) {
                for (int die = 1; die <= DieCount; ++die) {
                    if (chance(0.5))
                        game.ImageClick(die);
                }
                game.btnRollDiceClick();
            }
            if (chance(0.15))
                game.btnDoublerClick();
            clickUntilAccepted(game, view);
            if (HasFatalFailure())
                return;
        }
        for (std::size_t i = 0; i < names.size(); ++i) {
            const int grand = game.state().RowScores[static_cast<int>(i) + 1][BoardRow::Grand];
            EXPECT_EQ(histories[i] + historyLine(grand), readFile(names[i] + ".DAT"))
                << names[i] << "'s game goes on file once, at its Grand total";
        }
    }

    void clickUntilAccepted(Game& game, FakeView& view)
    {
        for (;;) {
            const int seat = game.state().CurrentSeat;
            const SeatPosition before = seatOnBoard(game, seat);
            const BoardRow row = chooseRow(game, before);
            if (mayEnter(before, row)) {
                checkEntry(game, view, row);
                return;
            }
            view.clear();
            game.CellClicked(seat, row);
            seen.insert(sound::Doh);
            ASSERT_EQ(std::vector<std::string>{sound::Doh}, view.sounds()) << cellName(seat, row);
            ASSERT_EQ(before, seatOnBoard(game, seat)) << "a refused click changes nothing";
        }
    }

    // Mostly three of a face in their upper row, as a player after the par would have it;
    // else half the time the row that scores most now, or any row the seat may enter; now and
    // then any category, used or not.
    BoardRow chooseRow(const Game& game, const SeatPosition& seat)
    {
        if (chance(0.15))
            return pick(std::vector<BoardRow>(std::begin(CategoryRows), std::end(CategoryRows)));
        DieValues sorted = game.state().Dice;
        sortDiceDescending(sorted);
        const BoardRow middleFace = rowFromCode(sorted[3]);
        const bool threeOfIt = sorted[1] == sorted[3] || sorted[3] == sorted[5];
        if (threeOfIt && mayEnter(seat, middleFace) && chance(0.8))
            return middleFace;
        const std::vector<BoardRow> rows = enterableRows(seat);
        if (chance(0.5))
            return pick(rows);
        BoardRow best = rows.front();
        int bestValue = -1;
        for (BoardRow row : rows) {
            const int value =
                enterScore(seat, row, sorted, game.state().DiceColors, false).rowValue;
            if (value > bestValue)
                best = row, bestValue = value;
        }
        return best;
    }

    void checkEntry(Game& game, FakeView& view, BoardRow row)
    {
        const GameState& state = game.state();
        const int seat = state.CurrentSeat;
        GamePosition expected = gameOnBoard(game);
        ASSERT_EQ(expected, game.position()) << "the game hands out the position it shows";
        DieValues sorted = state.Dice;
        sortDiceDescending(sorted);
        const EntryOutcome entry =
            enterScore(expected.seats[seat], row, sorted, state.DiceColors, state.DoublerPending);
        expected.seats[seat] = entry.after;
        const std::vector<const char*> entrySounds = entry.sounds();
        std::vector<std::string> sounds(entrySounds.begin(), entrySounds.end());
        std::vector<std::string> effects;
        for (const EntryEffect& effect : entry.effects)
            effects.push_back(effectText(effect));
        if (columnTotals(entry.after.scores).parReached && !state.ParBonusSounded[seat])
            sounds.push_back(sound::NiceGame);
        if (upperBonusOutOfReach(entry.after) && !state.YouMissSounded[seat])
            sounds.push_back(sound::YouMiss);
        const bool complete = columnComplete(entry.after);
        if (complete && !entry.after.doublerUsed)
            sounds.push_back(sound::NeverDoubled);
        const int next = nextSeatToPlay(expected, seat);

        view.clear();
        game.CellClicked(seat, row);
        handOver(game, view);
        ++entriesChecked;
        for (const std::string& played : view.waitedSounds())
            seen.insert(played);
        const int turns = ++turnsOf[seat];
        if (complete && turns < 15)
            seen.insert("a column completed early");

        const std::string where = cellName(seat, row) + " with " + std::to_string(sorted[1]) +
                                  std::to_string(sorted[2]) + std::to_string(sorted[3]) +
                                  std::to_string(sorted[4]) + std::to_string(sorted[5]);
        ASSERT_EQ(effects, view.entryEffects(seat, row)) << where;
        ASSERT_EQ(sounds, view.waitedSounds()) << where;
        ASSERT_EQ(entry.after, seatOnBoard(game, seat)) << where;
        ASSERT_EQ(cellTextOf(entry.rowValue), game.board().cellText(seat, row)) << where;
        for (BoardRow total : {BoardRow::Upper, BoardRow::Lower, BoardRow::Bonus, BoardRow::Grand})
            ASSERT_EQ(cellTextOf(entry.after.scores[total]), game.board().cellText(seat, total));
        ASSERT_EQ(complete ? 1u : 0u, view.entriesAfter("stat board").size()) << where;
        ASSERT_EQ(next == 0, state.GameIdle) << where;
        ASSERT_EQ(next == 0 ? seat : next, state.CurrentSeat) << where;
    }
};

TEST_F(RulesAgreement, everyClickOfRandomGamesDoesWhatThePureRulesSay)
{
    const std::vector<std::string> everyone = {"Ann", "Bob", "Cy", "Di", "Ed", "Flo"};
    int columns = 0;
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE("game " + std::to_string(round));
        const int seats = round % MaxSeats + 1;
        FakeView table;
        SoundGate tableSounds{table};
        LoadedDice loaded(static_cast<std::uint32_t>(round), (round / MaxSeats % 3) * 0.45);
        Game played(table, tableSounds, loaded, clock);
        played.StartUp();
        playGame(played, table, {everyone.begin(), everyone.begin() + seats});
        if (HasFatalFailure())
            return;
        columns += seats;
    }
    EXPECT_GE(entriesChecked, columns * 14) << "whole games were played";
    for (const char* event : {sound::Doh, sound::BigCheer, sound::Yes, sound::Ooh, sound::Dummy,
                              sound::Bummer, sound::Doubled, sound::NiceGame, sound::YouMiss,
                              sound::NeverDoubled, "a column completed early"})
        EXPECT_EQ(1u, seen.count(event)) << event << " never came up";
}

} // namespace
} // namespace tumbo::test
