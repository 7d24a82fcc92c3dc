// SPDX-License-Identifier: GPL-3.0-or-later
#include "TurnPlan.h"

#include "support/SharedModel.h"

#include "support/ScriptedDice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tumbo::test {
namespace {

// Worths that no regularity of the dice explains, so every keep is told apart.
std::vector<double> scatteredWorths(const strategy::ColourSets& sets)
{
    std::vector<double> worths;
    for (int hand = sets.firstHand(); hand < sets.count(); ++hand)
        worths.push_back(static_cast<double>(static_cast<unsigned>(hand) * 2654435761u % 1000) / 8);
    return worths;
}

strategy::Reroll rerollOf(int mask)
{
    strategy::Reroll reroll;
    for (int die = 1; die <= DieCount; ++die)
        reroll[die] = (mask >> (die - 1) & 1) != 0;
    return reroll;
}

// The dice as they lie after the rerolled ones fell as `outcome` says, one coloured face of
// twelve per rerolled die.
DiceText fallen(const DiceText& dice, const strategy::Reroll& reroll, int outcome)
{
    DiceText after = dice;
    for (int die = 1; die <= DieCount; ++die) {
        if (!reroll[die])
            continue;
        const int face = outcome % strategy::ColouredFaceCount;
        outcome /= strategy::ColouredFaceCount;
        after.values[die] = static_cast<std::uint8_t>(face % 6 + 1);
        after.colors[die] = face < 6 ? Green : Pink;
    }
    return after;
}

int outcomesOf(const strategy::Reroll& reroll)
{
    int outcomes = 1;
    for (bool again : reroll)
        outcomes *= again ? strategy::ColouredFaceCount : 1;
    return outcomes;
}

class TurnPlanExactness : public ::testing::TestWithParam<const char*>
{
protected:
    TurnPlanExactness() : plan(sharedModel().colourSets())
    {
        worths = scatteredWorths(sharedModel().colourSets());
        plan.solve(worths);
    }
    double handWorth(const DiceText& dice) const
    {
        return plan.worthOf(dice.values, dice.colors, strategy::Reroll{}, 1);
    }

    strategy::TurnPlan plan;
    std::vector<double> worths;
};

// With one roll left, keeping some dice is worth the average of the hands the others can make.
TEST_P(TurnPlanExactness, oneRollLeftAveragesEveryWayTheDiceFall)
{
    const DiceText dice = parseDice(GetParam());
    for (int mask = 1; mask < 1 << DieCount; ++mask) {
        const strategy::Reroll reroll = rerollOf(mask);
        double sum = 0;
        for (int outcome = 0; outcome < outcomesOf(reroll); ++outcome)
            sum += handWorth(fallen(dice, reroll, outcome));
        EXPECT_NEAR(sum / outcomesOf(reroll), plan.worthOf(dice.values, dice.colors, reroll, 1),
                    1e-9)
            << "mask " << mask;
    }
}

// With two left, it is worth the average of the best that can be done with each roll that
// follows; up to three dice rolled, to keep the count of rolls small.
TEST_P(TurnPlanExactness, twoRollsLeftAverageTheBestOfTheNextRoll)
{
    const DiceText dice = parseDice(GetParam());
    for (int mask = 1; mask < 1 << DieCount; ++mask) {
        const strategy::Reroll reroll = rerollOf(mask);
        if (outcomesOf(reroll) > 12 * 12 * 12)
            continue;
        double sum = 0;
        for (int outcome = 0; outcome < outcomesOf(reroll); ++outcome) {
            const DiceText after = fallen(dice, reroll, outcome);
            double best = handWorth(after);
            for (int next = 1; next < 1 << DieCount; ++next)
                best = std::max(best, plan.worthOf(after.values, after.colors, rerollOf(next), 1));
            sum += best;
        }
        EXPECT_NEAR(sum / outcomesOf(reroll), plan.worthOf(dice.values, dice.colors, reroll, 2),
                    1e-9)
            << "mask " << mask;
    }
}

TEST_P(TurnPlanExactness, choosesTheBestRerollOfItsOwnWorths)
{
    const DiceText dice = parseDice(GetParam());
    for (int rollsLeft = 1; rollsLeft <= 2; ++rollsLeft) {
        const strategy::Reroll chosen = plan.bestReroll(dice.values, dice.colors, rollsLeft);
        const double chosenWorth = plan.worthOf(dice.values, dice.colors, chosen, rollsLeft);
        for (int mask = 0; mask < 1 << DieCount; ++mask)
            EXPECT_GE(chosenWorth,
                      plan.worthOf(dice.values, dice.colors, rerollOf(mask), rollsLeft));
    }
}

INSTANTIATE_TEST_SUITE_P(Rolls, TurnPlanExactness,
                         ::testing::Values("66543 gpgpg", "11111 ggggg", "52525 pgpgp",
                                           "64321 ggggp"));

// Played for five of a kind alone, a turn makes one with the chance long known for three rolls
// of five dice: 2783176 in 6^10.
TEST(TurnPlan, aTurnPlayedForFiveOfAKindMakesOneAsOftenAsThreeRollsCan)
{
    const strategy::ColourSets& sets = sharedModel().colourSets();
    std::vector<double> worths;
    for (int hand = sets.firstHand(); hand < sets.count(); ++hand) {
        const strategy::FaceCounts& counts = sharedModel().values().counts(sets.valuesOf(hand));
        worths.push_back(std::count(counts.begin(), counts.end(), DieCount) > 0 ? 1.0 : 0.0);
    }
    strategy::TurnPlan plan(sets);
    plan.solve(worths);
    EXPECT_NEAR(2783176.0 / 60466176.0, plan.turnWorth(), 1e-12);
}

} // namespace
} // namespace tumbo::test
