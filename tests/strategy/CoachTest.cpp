// SPDX-License-Identifier: GPL-3.0-or-later
#include "Coach.h"
#include "CategoryRules.h"
#include "Rules.h"

#include "support/CellRow.h"
#include "support/SharedModel.h"

#include "support/ScriptedDice.h"

#include <gtest/gtest.h>

#include <string>

namespace tumbo::test {
namespace {

// A decision of a turn and the choice that is best there: dice to roll again, marked "x" by
// die ("...xx" rolls dice 4 and 5 again, "....." enters them now), or after the last roll a
// row, doubled or not.
struct DecisionCase
{
    const char* name;
    const char* cells;
    int dumpersLeft;
    bool doublerUsed;
    const char* dice;
    int rollsLeft;
    const char* reroll; // nullptr after the last roll
    BoardRow row = BoardRow::Ones;
    bool doubled = false;
};

void PrintTo(const DecisionCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string marks(const OneBased<bool, DieCount>& reroll)
{
    std::string text;
    for (bool again : reroll)
        text += again ? 'x' : '.';
    return text;
}

class Decision : public ::testing::TestWithParam<DecisionCase>
{
};

TEST_P(Decision, ranksTheKnownBestChoiceFirst)
{
    const DecisionCase& c = GetParam();
    const SeatPosition seat = columnFromCells(c.cells, c.dumpersLeft, c.doublerUsed);
    const strategy::ValueTable table = tableFrom(seat);
    strategy::Coach coach(sharedModel(), table);
    ASSERT_TRUE(coach.startTurn(seat));
    const DiceText dice = parseDice(c.dice);
    if (c.reroll != nullptr) {
        const std::vector<strategy::KeepChoice> choices =
            coach.keepChoices(dice.values, dice.colors, c.rollsLeft);
        EXPECT_EQ(c.reroll, marks(choices.front().reroll));
        for (std::size_t i = 1; i < choices.size(); ++i)
            EXPECT_GE(choices[i - 1].expectedFinal, choices[i].expectedFinal);
    } else {
        const std::vector<strategy::EntryChoice> choices =
            coach.entryChoices(dice.values, dice.colors);
        EXPECT_EQ(rowInfo(c.row).suffix, std::string(rowInfo(choices.front().row).suffix));
        EXPECT_EQ(c.doubled, choices.front().doubled);
    }
}

const char* const allButTumbo = "3 6 9 12 15 18 20 0 25 25 40 - 60";

const DecisionCase decisions[] = {
    {"tumbo_alone_keeps_the_three_sixes", allButTumbo, 0, true, "66653 gpgpg", 2, "...xx"},
    {"tumbo_alone_after_two_rolls_keeps_the_pair", allButTumbo, 0, true, "25536 gpgpg", 1, "x..xx"},
    {"flush_alone_rolls_the_pink_die", "3 6 9 12 15 18 20 0 25 - 40 0 60", 0, true, "64321 ggggp",
     2, "....x"},
    {"last_dumper_takes_a_big_roll_at_once", "3 6 9 12 15 18 20 0 25 25 40 0 40", 1, true,
     "66655 gpgpg", 2, "....."},
    {"last_dumper_rolls_what_is_below_five", "3 6 9 12 15 18 20 0 25 25 40 0 40", 1, true,
     "64315 gpgpg", 2, ".xxx."},
    {"last_dumper_before_the_last_roll_rolls_what_is_below_four",
     "3 6 9 12 15 18 20 0 25 25 40 0 40", 1, true, "64315 gpgpg", 1, "..xx."},
    {"sixes_alone_rolls_all_but_the_sixes", "1 8 9 12 15 - 20 0 25 25 40 0 60", 0, true,
     "61623 gpgpg", 1, ".x.xx"},
    {"five_sixes_go_to_sixes_before_the_dumper", "1 8 9 12 15 - 20 0 25 25 40 0 40", 1, true,
     "66666 gpgpg", 0, nullptr, BoardRow::Sixes},
    {"five_ones_go_to_ones_before_the_dumper", "- 8 9 12 15 18 20 0 25 25 40 0 40", 1, true,
     "11111 gpgpg", 0, nullptr, BoardRow::Ones},
    {"five_fours_in_three_of_a_kind_fill_the_free_tumbo_with_the_bonus",
     "3 6 9 12 15 18 - 0 25 25 40 - 60", 0, true, "44444 gpgpg", 0, nullptr,
     BoardRow::ThreeOfAKind},
    {"five_of_a_kind_in_the_last_free_tumbo_is_doubled", allButTumbo, 0, false, "22222 gpgpg", 0,
     nullptr, BoardRow::Tumbo, true},
    {"a_zero_goes_where_it_costs_least", "- 8 9 12 15 - 20 0 25 25 40 0 60", 0, true, "54322 gpgpg",
     0, nullptr, BoardRow::Ones},
};
INSTANTIATE_TEST_SUITE_P(Strategy, Decision, ::testing::ValuesIn(decisions),
                         [](const auto& info) { return std::string(info.param.name); });

// What each choice is worth is what the rest of the game is worth after it: entering a roll
// leaves the position the rules make of it.
TEST(Coach, anEntryIsWorthItsPointsAndThePositionItLeads)
{
    const SeatPosition seat = columnFromCells("1 8 9 12 15 - 20 0 25 25 40 0 40", 1, false);
    const strategy::ValueTable table = tableFrom(seat);
    strategy::Coach coach(sharedModel(), table);
    ASSERT_TRUE(coach.startTurn(seat));
    const DiceText dice = parseDice("66645 gpgpg");
    DieValues sorted = dice.values;
    sortDiceDescending(sorted);
    for (const strategy::EntryChoice& choice : coach.entryChoices(dice.values, dice.colors)) {
        const SeatPosition after =
            enterScore(seat, choice.row, sorted, dice.colors, choice.doubled).after;
        EXPECT_EQ(columnTotals(after.scores).grand - columnTotals(seat.scores).grand,
                  choice.points);
        EXPECT_NEAR(*coach.expectedFinal(after), choice.expectedFinal, 1e-4)
            << rowInfo(choice.row).suffix;
    }
}

} // namespace
} // namespace tumbo::test
