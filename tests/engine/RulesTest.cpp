// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rules.h"
#include "CategoryRules.h"
#include "ScoreBoard.h"
#include "SoundEffects.h"
#include "support/Columns.h"
#include "support/EntryCases.h"
#include "support/ScriptedDice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tumbo::test {
namespace {

template <typename Case> std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// The outcome of entering dice given as "66543 gpgpp", sorted first as the game sorts them.
EntryOutcome enter(const SeatPosition& seat, BoardRow row, const char* diceText, bool doubled)
{
    DiceText dice = parseDice(diceText);
    sortDiceDescending(dice.values);
    return enterScore(seat, row, dice.values, dice.colors, doubled);
}

struct MayEnterCase
{
    const char* name;
    const char* cells;
    int dumpersLeft;
    BoardRow row;
    bool mayEnter;
};

class MayEnter : public ::testing::TestWithParam<MayEnterCase>
{
};

TEST_P(MayEnter, takesAFreeCategoryOrTheDumperWhileDumpersAreLeft)
{
    const MayEnterCase& c = GetParam();
    EXPECT_EQ(c.mayEnter, mayEnter(column(c.cells, c.dumpersLeft), c.row));
}

const MayEnterCase mayEnterCases[] = {
    {"free_category", "", 3, BoardRow::Ones, true},
    {"category_entered_at_zero", "Fives:0", 3, BoardRow::Fives, false},
    {"tumbo_filled_by_a_bonus", "Tumbo:100", 3, BoardRow::Tumbo, false},
    {"dumper_before_its_first_entry", "", 3, BoardRow::Dumper, true},
    {"dumper_with_one_left", "Dumper:40", 1, BoardRow::Dumper, true},
    {"dumper_spent", "Dumper:60", 0, BoardRow::Dumper, false},
    {"grand_total", "", 3, BoardRow::Grand, false},
    {"upper_total", "", 3, BoardRow::Upper, false},
};

INSTANTIATE_TEST_SUITE_P(Table, MayEnter, ::testing::ValuesIn(mayEnterCases),
                         caseName<MayEnterCase>);

TEST(EnterableRows, areTheFreeCellsInBoardOrder)
{
    const std::vector<BoardRow> fresh = enterableRows(column(""));
    ASSERT_EQ(13u, fresh.size());
    EXPECT_EQ(BoardRow::Ones, fresh.front());
    EXPECT_EQ(BoardRow::ThreeOfAKind, fresh[6]);
    EXPECT_EQ(BoardRow::Dumper, fresh.back());

    EXPECT_EQ(
        (std::vector<BoardRow>{BoardRow::Twos, BoardRow::Threes, BoardRow::Fours, BoardRow::Fives,
                               BoardRow::Sixes, BoardRow::FourOfAKind, BoardRow::FullHouse,
                               BoardRow::Flush, BoardRow::Straight, BoardRow::Dumper}),
        enterableRows(column("Ones:1 3K:20 Tumbo:100 Dumper:20", 2)));
    EXPECT_EQ(std::vector<BoardRow>{BoardRow::Dumper}, enterableRows(column("all:5 Dumper:40", 1)));
    EXPECT_TRUE(enterableRows(column("all:5 Dumper:60", 0)).empty());
}

// The table the game plays, played here on a seat's position alone.
class PureEntry : public ::testing::TestWithParam<EntryCase>
{
protected:
    // What the window shows in a cell: the number of a used cell or of a total, else nothing.
    static std::string shown(const SeatPosition& seat, BoardRow row)
    {
        return seat.entered[row] || !isClickable(row) ? cellTextOf(seat.scores[row]) : "";
    }
};

TEST_P(PureEntry, earnsTheEffectsAndCellsOfTheGame)
{
    const EntryCase& c = GetParam();
    SeatPosition seat;
    for (const Step& step : c.before)
        seat = enter(seat, step.row, step.dice, step.doubled).after;
    const EntryOutcome entry = enter(seat, c.entry.row, c.entry.dice, c.entry.doubled);
    std::vector<std::string> effects;
    for (const EntryEffect& effect : entry.effects)
        effects.push_back(effectText(effect));
    EXPECT_EQ(c.effects, effects);
    for (const auto& [row, text] : c.cellsAfter)
        EXPECT_EQ(text, shown(entry.after, row)) << rowInfo(row).suffix;
}

INSTANTIATE_TEST_SUITE_P(Sequences, PureEntry, ::testing::ValuesIn(entryCases),
                         caseName<EntryCase>);

struct OutcomeCase
{
    const char* name;
    SeatPosition before;
    BoardRow row;
    const char* dice;
    bool doubled;
    int rowValue;
    int tumboBonus;
    const char* tumboAfter; // the Tumbo cell as shown after the entry
    int dumpersLeftAfter;
};

void PrintTo(const OutcomeCase& c, std::ostream* os)
{
    *os << c.name;
}

class EntryOutcomes : public ::testing::TestWithParam<OutcomeCase>
{
};

TEST_P(EntryOutcomes, scoreTheRowTheBonusAndTheDumpers)
{
    const OutcomeCase& c = GetParam();
    const EntryOutcome entry = enter(c.before, c.row, c.dice, c.doubled);
    EXPECT_EQ(c.rowValue, entry.rowValue);
    EXPECT_EQ(c.rowValue, entry.after.scores[c.row]);
    EXPECT_TRUE(entry.after.entered[c.row]);
    EXPECT_EQ(c.tumboBonus, entry.tumboBonus);
    const SeatPosition& after = entry.after;
    EXPECT_EQ(c.tumboAfter,
              after.entered[BoardRow::Tumbo] ? cellTextOf(after.scores[BoardRow::Tumbo]) : "");
    EXPECT_EQ(c.dumpersLeftAfter, after.dumpersLeft);
    EXPECT_EQ(c.before.doublerUsed || c.doubled, after.doublerUsed);
    EXPECT_EQ(columnTotals(after.scores).grand, after.scores[BoardRow::Grand]) << "totals applied";
}

const OutcomeCase outcomeCases[] = {
    {"bonus_fills_a_free_tumbo_cell", column(""), BoardRow::FourOfAKind, "44444 gpgpg", false, 20,
     100, "100", 3},
    {"doubled_bonus_is_200_on_a_doubled_row", column(""), BoardRow::FourOfAKind, "44444 gpgpg",
     true, 40, 200, "200", 3},
    {"bonus_adds_to_a_scored_tumbo", column("Tumbo:50"), BoardRow::Sixes, "66666 gpgpg", false, 30,
     100, "150", 3},
    {"tumbo_at_zero_forfeits_the_bonus", column("Tumbo:0"), BoardRow::FourOfAKind, "44444 gpgpg",
     false, 20, 0, "0", 3},
    {"a_zero_earns_no_bonus", column(""), BoardRow::Ones, "66666 gpgpg", false, 0, 0, "", 3},
    {"five_of_a_kind_in_the_dumper_earns_it", column("Tumbo:50"), BoardRow::Dumper, "55555 gpgpg",
     false, 25, 100, "150", 2},
    {"tumbo_row_itself_is_doubled_without_bonus", column(""), BoardRow::Tumbo, "22222 ggggg", true,
     100, 0, "100", 3},
    {"dumper_adds_to_its_running_total", column("Dumper:20", 2), BoardRow::Dumper, "66655 gpgpg",
     true, 76, 0, "", 1},
    {"last_dumper", column("Dumper:76", 1, true), BoardRow::Dumper, "32111 gpgpg", false, 84, 0, "",
     0},
    {"doubled_zero_spends_the_doubler", column(""), BoardRow::Ones, "65432 gpgpg", true, 0, 0, "",
     3},
};

INSTANTIATE_TEST_SUITE_P(Table, EntryOutcomes, ::testing::ValuesIn(outcomeCases),
                         caseName<OutcomeCase>);

struct TotalsCase
{
    const char* name;
    const char* cells;
    ColumnTotals totals;
};

class ColumnTotalsOf : public ::testing::TestWithParam<TotalsCase>
{
};

TEST_P(ColumnTotalsOf, addUpTheSectionsAndTheUpperBonus)
{
    const TotalsCase& c = GetParam();
    // A column with its Dumper cell used has spent a dumper; how many leaves the totals alone.
    const bool dumped = std::string(c.cells).find("Dumper:") != std::string::npos;
    const SeatPosition seat = column(c.cells, dumped ? DumpersPerGame - 1 : DumpersPerGame);
    const ColumnTotals t = columnTotals(seat.scores);
    EXPECT_EQ(c.totals.upper, t.upper);
    EXPECT_EQ(c.totals.lower, t.lower);
    EXPECT_EQ(c.totals.bonus, t.bonus);
    EXPECT_EQ(c.totals.grand, t.grand);
    EXPECT_EQ(c.totals.parReached, t.parReached);

    SeatPosition applied = seat;
    applied.scores[BoardRow::Grand] = -1;
    applyTotals(applied);
    EXPECT_EQ(t.upper, applied.scores[BoardRow::Upper]);
    EXPECT_EQ(t.lower, applied.scores[BoardRow::Lower]);
    EXPECT_EQ(t.bonus, applied.scores[BoardRow::Bonus]);
    EXPECT_EQ(t.grand, applied.scores[BoardRow::Grand]);
}

const TotalsCase totalsCases[] = {
    {"empty_column", "", {0, 0, 0, 0, false}},
    {"upper_62_earns_nothing",
     "Ones:2 Twos:6 Threes:9 Fours:12 Fives:15 Sixes:18",
     {62, 0, 0, 62, false}},
    {"par_in_every_row_earns_60",
     "Ones:3 Twos:6 Threes:9 Fours:12 Fives:15 Sixes:18",
     {63, 0, 60, 123, true}},
    {"sixty_eight_without_fives_earns_35",
     "Ones:5 Twos:10 Threes:15 Fours:20 Fives:0 Sixes:18",
     {68, 0, 35, 103, false}},
    {"doubled_pair_of_ones_counts_as_par",
     "Ones:4 Twos:6 Threes:9 Fours:12 Fives:15 Sixes:18",
     {64, 0, 60, 124, true}},
    {"sixty_three_without_par_earns_35", "Fours:8 Fives:25 Sixes:30", {63, 0, 35, 98, false}},
    {"lower_holds_tumbo_bonuses_and_dumpers",
     "3K:20 4K:24 FH:30 Fl:25 Str:40 Tumbo:250 Dumper:84",
     {0, 473, 0, 473, false}},
    {"grand_is_upper_lower_and_bonus",
     "Ones:3 Twos:6 Threes:9 Fours:12 Fives:15 Sixes:24 3K:20 Dumper:20",
     {69, 40, 60, 169, true}},
};

INSTANTIATE_TEST_SUITE_P(Table, ColumnTotalsOf, ::testing::ValuesIn(totalsCases),
                         caseName<TotalsCase>);

struct SeatCase
{
    const char* name;
    SeatPosition seat;
    bool expected;
};

void PrintTo(const SeatCase& c, std::ostream* os)
{
    *os << c.name;
}

class ColumnComplete : public ::testing::TestWithParam<SeatCase>
{
};

TEST_P(ColumnComplete, needsEveryCategoryAndEveryDumper)
{
    EXPECT_EQ(GetParam().expected, columnComplete(GetParam().seat));
}

const SeatCase completeCases[] = {
    {"fresh_column", column(""), false},
    {"every_category_and_dumper", column("all:5 Dumper:60", 0), true},
    {"a_dumper_left", column("all:5 Dumper:40", 1), false},
    {"dumpers_spent_with_a_category_free",
     column("Ones:1 Twos:2 Threes:3 Fours:4 Fives:5 "
            "Sixes:6 3K:0 4K:0 FH:0 Fl:0 Str:0 Dumper:60",
            0),
     false},
    {"tumbo_filled_by_a_bonus_counts", column("all:5 Tumbo:100 Dumper:60", 0), true},
};

INSTANTIATE_TEST_SUITE_P(Table, ColumnComplete, ::testing::ValuesIn(completeCases),
                         caseName<SeatCase>);

class UpperBonusOutOfReach : public ::testing::TestWithParam<SeatCase>
{
};

TEST_P(UpperBonusOutOfReach, countsFreeRowsAtFiveDiceAndAnUnusedDoublerAsDoubling)
{
    EXPECT_EQ(GetParam().expected, upperBonusOutOfReach(GetParam().seat));
}

const SeatCase reachCases[] = {
    {"fresh_column", column(""), false},
    {"doubler_spent_best_65", column("Ones:1 Twos:2 Threes:3 Fours:4", 3, true), false},
    {"doubler_spent_best_45", column("Ones:1 Twos:2 Threes:3 Fours:4 Fives:5", 3, true), true},
    {"doubler_kept_best_90", column("Ones:1 Twos:2 Threes:3 Fours:4 Fives:5"), false},
    {"best_63_is_in_reach", column("Ones:3 Twos:6 Threes:9 Fours:12 Fives:15 Sixes:18", 3, true),
     false},
    {"best_62_is_out_of_reach",
     column("Ones:2 Twos:6 Threes:9 Fours:12 Fives:15 Sixes:18", 3, true), true},
    {"lower_rows_do_not_count", column("Ones:0 Twos:0 Threes:0 Fours:0 3K:30", 3, true), true},
};

INSTANTIATE_TEST_SUITE_P(Table, UpperBonusOutOfReach, ::testing::ValuesIn(reachCases),
                         caseName<SeatCase>);

struct NextSeatCase
{
    const char* name;
    int seatCount;
    const char* completeSeats; // digits of the seats whose columns are complete
    int after;
    int next;
};

class NextSeatToPlay : public ::testing::TestWithParam<NextSeatCase>
{
};

TEST_P(NextSeatToPlay, goesRoundInSeatOrderPastCompleteColumns)
{
    const NextSeatCase& c = GetParam();
    GamePosition game;
    game.seatCount = static_cast<std::uint8_t>(c.seatCount);
    for (const char* seat = c.completeSeats; *seat != '\0'; ++seat)
        game.seats[*seat - '0'] = column("all:5 Dumper:60", 0);
    EXPECT_EQ(c.next, nextSeatToPlay(game, c.after));
}

const NextSeatCase nextSeatCases[] = {
    {"next_in_order", 3, "", 1, 2},
    {"last_seat_wraps_to_the_first", 3, "", 3, 1},
    {"a_complete_column_is_skipped", 3, "2", 1, 3},
    {"one_seat_plays_again", 1, "", 1, 1},
    {"the_seat_itself_when_the_rest_are_complete", 3, "13", 2, 2},
    {"none_when_every_column_is_complete", 3, "123", 3, 0},
    {"a_completed_seat_hands_on", 6, "4", 4, 5},
};

INSTANTIATE_TEST_SUITE_P(Table, NextSeatToPlay, ::testing::ValuesIn(nextSeatCases),
                         caseName<NextSeatCase>);

struct WinnerCase
{
    const char* name;
    std::vector<int> grandTotals; // of seats 1.., as many as play
    std::vector<int> winners;
};

class WinningSeats : public ::testing::TestWithParam<WinnerCase>
{
};

TEST_P(WinningSeats, areTheHighestGrandTotalsInSeatOrder)
{
    const WinnerCase& c = GetParam();
    GamePosition game;
    game.seatCount = static_cast<std::uint8_t>(c.grandTotals.size());
    for (int seat = 1; seat <= game.seatCount; ++seat)
        game.seats[seat] = column("Dumper:" + std::to_string(c.grandTotals[seat - 1]), 2);
    // A seat out of play never wins, whatever its column still holds from an earlier game.
    if (game.seatCount < MaxSeats)
        game.seats[MaxSeats] = column("Dumper:999", 2);
    EXPECT_EQ(c.winners, winningSeats(game));
}

const WinnerCase winnerCases[] = {
    {"the_highest_total_wins", {212, 305, 240}, {2}},
    {"the_first_seat_can_win", {305, 212}, {1}},
    {"equal_totals_win_together", {240, 305, 100, 305}, {2, 4}},
    {"all_equal_all_win", {0, 0, 0}, {1, 2, 3}},
    {"one_seat_wins_alone", {57}, {1}},
    {"the_last_seat_can_win", {10, 20, 30, 40, 50, 60}, {6}},
    {"no_seat_no_winner", {}, {}},
};

INSTANTIATE_TEST_SUITE_P(Table, WinningSeats, ::testing::ValuesIn(winnerCases),
                         caseName<WinnerCase>);

} // namespace
} // namespace tumbo::test
