// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/LateCases.h"
#include "support/RandomPositions.h"
#include "support/ReferenceExpectimax.h"
#include "support/SharedModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace tumbo::test {
namespace {

class LateGame : public ::testing::TestWithParam<LateCase>
{
};

TEST_P(LateGame, agreesWithPlainExpectimaxThroughTheRules)
{
    expectAgreesWithPlainExpectimax(GetParam());
}

// One turn left: every row that can be the last, the Tumbo cell free, at 0 and scored, par
// held and lost, the doubler spent and not.
const LateCase lastTurns[] = {
    {"sixes_free_tumbo_0_par_lost_doubler_spent", "1 8 9 12 15 - 20 0 25 25 40 0 60", 0, true},
    {"sixes_free_par_held_18_short_doubler_unused", "3 6 9 12 15 - 20 0 25 25 40 0 60", 0, false},
    {"fives_free_par_held_tumbo_50", "3 6 9 12 - 18 20 0 25 25 40 50 60", 0, true},
    {"ones_free_bonus_settled_par_lost", "- 2 9 12 25 30 20 0 25 25 40 50 60", 0, false},
    {"tumbo_free_doubler_unused", "3 6 9 12 15 18 20 0 25 25 40 - 60", 0, false},
    {"tumbo_free_doubler_spent", "3 6 9 12 15 18 20 0 25 25 40 - 60", 0, true},
    {"flush_free_tumbo_50_doubler_unused", "3 6 9 12 15 18 20 0 25 - 40 50 60", 0, false},
    {"straight_free_tumbo_0", "3 6 9 12 15 18 20 0 25 25 - 0 60", 0, true},
    {"full_house_free_tumbo_150_doubler_unused", "2 4 9 12 15 18 20 0 - 25 40 150 60", 0, false},
    {"four_of_a_kind_free_upper_done_short_of_the_bonus", "1 2 3 4 5 6 20 - 25 25 40 50 60", 0,
     true},
    {"last_dumper_tumbo_50_doubler_unused", "3 6 9 12 15 18 20 0 25 25 40 50 40", 1, false},
    {"last_dumper_tumbo_0_doubler_spent", "3 6 9 12 15 18 20 0 25 25 40 0 40", 1, true},
};
INSTANTIATE_TEST_SUITE_P(Strategy, LateGame, ::testing::ValuesIn(lastTurns),
                         [](const auto& info) { return std::string(info.param.name); });

// Positions only a formula needs: the chance of an outcome times its points.
struct HandCase
{
    const char* name;
    const char* cells;
    int dumpersLeft;
    bool doublerUsed;
    double restOfGame;
};

void PrintTo(const HandCase& c, std::ostream* os)
{
    *os << c.name;
}

class WorkedByHand : public ::testing::TestWithParam<HandCase>
{
};

TEST_P(WorkedByHand, matchesTheFormula)
{
    const HandCase& c = GetParam();
    EXPECT_NEAR(c.restOfGame, restOfGame(columnFromCells(c.cells, c.dumpersLeft, c.doublerUsed)),
                1e-6);
}

// Five of a kind within three rolls, keeping the most common face: 347897 / 7558272.
constexpr double FiveOfAKind = 347897.0 / 7558272.0;
// A die that is to show a six, rolled up to three times.
constexpr double Six = 91.0 / 216.0;
// Of five such dice at least k show a six.
double atLeast(int k)
{
    double chance = 0;
    for (int n = k; n <= 5; ++n) {
        double ways = 1;
        for (int i = 0; i < n; ++i)
            ways = ways * (5 - i) / (i + 1);
        chance += ways * std::pow(Six, n) * std::pow(1 - Six, 5 - n);
    }
    return chance;
}
// One die rolled up to three times for its highest value: 3.5, then 4.25, then 14/3.
constexpr double BestDie = 14.0 / 3.0;

const HandCase byHand[] = {
    {"tumbo_only_doubler_spent", "3 6 9 12 15 18 20 0 25 25 40 - 60", 0, true, 50 * FiveOfAKind},
    {"tumbo_only_doubled", "3 6 9 12 15 18 20 0 25 25 40 - 60", 0, false, 100 * FiveOfAKind},
    {"sixes_only_bonus_settled", "0 10 15 20 25 - 20 0 25 25 40 0 60", 0, true, 30 * Six},
    {"sixes_only_18_short_par_lost", "1 8 9 12 15 - 20 0 25 25 40 0 60", 0, true,
     30 * Six + 35 * atLeast(3)},
    {"sixes_only_18_short_par_lost_doubled", "1 8 9 12 15 - 20 0 25 25 40 0 60", 0, false,
     60 * Six + 35 * atLeast(2)},
    {"sixes_only_18_short_par_held", "3 6 9 12 15 - 20 0 25 25 40 0 60", 0, true,
     30 * Six + 60 * atLeast(3)},
    {"one_dumper_tumbo_0", "3 6 9 12 15 18 20 0 25 25 40 0 40", 1, true, 5 * BestDie},
    {"one_dumper_tumbo_0_doubled", "3 6 9 12 15 18 20 0 25 25 40 0 40", 1, false, 10 * BestDie},
    {"two_dumpers_tumbo_0", "3 6 9 12 15 18 20 0 25 25 40 0 20", 2, true, 10 * BestDie},
    {"three_dumpers_tumbo_0", "3 6 9 12 15 18 20 0 25 25 40 0 -", 3, true, 15 * BestDie},
};
INSTANTIATE_TEST_SUITE_P(Strategy, WorkedByHand, ::testing::ValuesIn(byHand),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RandomLastTurns, agreeWithPlainExpectimaxThroughTheRules)
{
    std::mt19937 random(20260307);
    for (int n = 0; n < 8; ++n) {
        const SeatPosition seat = randomPosition(random, 1);
        if (columnComplete(seat))
            continue;
        ReferenceExpectimax reference;
        EXPECT_NEAR(reference.expectedGrand(seat), expectedGrand(seat), 1e-4) << "position " << n;
    }
}

} // namespace
} // namespace tumbo::test
