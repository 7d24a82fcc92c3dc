// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComputerPolicies.h"

#include "support/CellRow.h"
#include "support/SharedModel.h"

#include "support/ScriptedDice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tumbo::test {
namespace {

std::string marks(const strategy::Reroll& reroll)
{
    std::string text;
    for (bool again : reroll)
        text += again ? 'x' : '.';
    return text;
}

// A decision of one strength and the choice that player makes there: dice to roll again,
// marked "x" by die ("...xx" rolls dice 4 and 5 again, "....." enters them now), or after the
// last roll a row, doubled or not.
struct PolicyCase
{
    const char* name;
    ComputerStrength strength;
    const char* cells;
    int dumpersLeft;
    bool doublerUsed;
    const char* dice;
    int rollsLeft;
    const char* reroll; // nullptr when the entry is asked
    BoardRow row = BoardRow::Ones;
    bool doubled = false;
};

void PrintTo(const PolicyCase& c, std::ostream* os)
{
    *os << c.name;
}

class Policies : public ::testing::TestWithParam<PolicyCase>
{
};

TEST_P(Policies, makeTheKnownChoiceOfTheirStrength)
{
    const PolicyCase& c = GetParam();
    const SeatPosition seat = columnFromCells(c.cells, c.dumpersLeft, c.doublerUsed);
    // The best plays from a table of the positions this one leads to.
    std::optional<strategy::ValueTable> table;
    if (c.strength == ComputerStrength::Best)
        table = tableFrom(seat);
    strategy::ComputerPolicies policies([&] {
        return strategy::CoachParts{&sharedModel(), table ? &*table : nullptr};
    });
    strategy::Policy* policy = policies.policy(c.strength);
    policy->startTurn(seat);
    const DiceText dice = parseDice(c.dice);
    if (c.reroll != nullptr) {
        EXPECT_EQ(c.reroll, marks(policy->reroll(dice.values, dice.colors, c.rollsLeft)));
    } else {
        const strategy::ChosenEntry entry = policy->entry(dice.values, dice.colors);
        EXPECT_EQ(rowInfo(c.row).suffix, std::string(rowInfo(entry.row).suffix));
        EXPECT_EQ(c.doubled, entry.doubled);
    }
}

constexpr auto Beginner = ComputerStrength::Beginner;
constexpr auto Good = ComputerStrength::Good;
constexpr auto Best = ComputerStrength::Best;

const char* const empty = "- - - - - - - - - - - - -";
const char* const allButTumbo = "3 6 9 12 15 18 20 0 25 25 40 - 60";
const char* const allButFlush = "3 6 9 12 15 18 20 0 25 - 40 0 60";
const char* const allButSixes = "3 6 9 12 15 - 20 0 25 25 40 0 60";
const char* const lastDumper = "3 6 9 12 15 18 20 0 25 25 40 0 40";
// Three dice of each face so far, Sixes to come; of the lower rows 3K and 4K are free.
const char* const sixesToCome = "3 6 9 12 15 - - - 30 25 40 0 60";

const PolicyCase policyCases[] = {
    // The beginner: the commonest value, what scores most now, no thought of the bonus.
    {"beginner_keeps_its_commonest_value", Beginner, empty, 3, false, "33521 gpgpg", 2, "..xxx"},
    {"beginner_keeps_the_higher_of_two_pairs", Beginner, empty, 3, false, "55226 gpgpg", 1,
     "..xxx"},
    {"beginner_stops_at_a_straight", Beginner, empty, 3, false, "65432 gpgpp", 2, "....."},
    {"beginner_stops_at_five_of_a_kind", Beginner, empty, 3, false, "44444 gpgpp", 2, "....."},
    {"beginner_dumps_a_big_sum", Beginner, empty, 3, false, "66543 gpgpg", 0, nullptr,
     BoardRow::Dumper},
    {"beginner_takes_a_short_sixes_that_costs_the_bonus", Beginner, sixesToCome, 0, true,
     "66112 gpgpg", 0, nullptr, BoardRow::Sixes},
    {"beginner_doubles_a_straight", Beginner, empty, 3, false, "65432 gpgpp", 0, nullptr,
     BoardRow::Straight, true},
    {"beginner_leaves_a_small_entry_undoubled", Beginner, empty, 3, false, "44462 gpgpg", 0,
     nullptr, BoardRow::ThreeOfAKind},

    // The good player: with one row left its turn is the whole rest of the game, played exactly.
    {"good_keeps_the_three_sixes_for_the_last_tumbo", Good, allButTumbo, 0, true, "66653 gpgpg", 2,
     "...xx"},
    {"good_keeps_four_of_a_colour_for_the_last_flush", Good, allButFlush, 0, true, "64321 ggggp", 2,
     "....x"},
    {"good_rolls_what_is_below_five_for_the_last_dumper", Good, lastDumper, 1, true, "64315 gpgpg",
     2, ".xxx."},
    {"good_doubles_five_of_a_kind_in_the_last_tumbo", Good, allButTumbo, 0, false, "22222 gpgpg", 0,
     nullptr, BoardRow::Tumbo, true},
    // And it keeps the bonus in reach where the beginner takes what scores most now.
    {"good_scratches_four_of_a_kind_to_keep_the_bonus_in_reach", Good, sixesToCome, 0, true,
     "66112 gpgpg", 0, nullptr, BoardRow::FourOfAKind},
    {"good_takes_the_sixes_that_reach_the_bonus", Good, sixesToCome, 0, true, "66653 gpgpg", 0,
     nullptr, BoardRow::Sixes},

    // The best: the coach's first choice.
    {"best_keeps_the_pair_for_the_last_tumbo", Best, allButTumbo, 0, true, "25536 gpgpg", 1,
     "x..xx"},
    {"best_rolls_all_but_the_sixes", Best, allButSixes, 0, true, "61623 gpgpg", 1, ".x.xx"},
    {"best_takes_a_big_roll_for_the_last_dumper_at_once", Best, lastDumper, 1, true, "66655 gpgpg",
     2, "....."},
    {"best_doubles_five_of_a_kind_in_the_last_tumbo", Best, allButTumbo, 0, false, "22222 gpgpg", 0,
     nullptr, BoardRow::Tumbo, true},
};
INSTANTIATE_TEST_SUITE_P(Strengths, Policies, ::testing::ValuesIn(policyCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tumbo::test
