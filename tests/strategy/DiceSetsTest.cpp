// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColourSets.h"
#include "ValueSets.h"

#include <gtest/gtest.h>

#include <vector>

namespace tumbo::strategy {
namespace {

// Every sequence of five rolled dice lands on one set, as often as the set's chance says.
TEST(ValueSets, everyRollLandsOnItsHandAsOftenAsItsChanceSays)
{
    const ValueSets values;
    std::vector<int> landed(ValueSets::Count, 0);
    // Counting roll from 0 to 7775 visits every ordered throw of five dice once: its base-6 digits
    // are the dice. Roll 7 has the digits 1, 1, 0, 0, 0, so the faces are 2, 2, 1, 1, 1.
    for (int roll = 0; roll < 6 * 6 * 6 * 6 * 6; ++roll) {
        FaceCounts counts{};
        // Faces count from 1 in FaceCounts, hence the digit plus one.
        for (int die = 0, rest = roll; die < 5; ++die, rest /= 6)
            ++counts[static_cast<std::size_t>(rest % 6 + 1)];
        ++landed[static_cast<std::size_t>(values.indexOf(counts))];
    }
    for (int hand = ValueSets::FirstHand; hand < ValueSets::Count; ++hand)
        EXPECT_DOUBLE_EQ(landed[static_cast<std::size_t>(hand)] / 7776.0, values.probability(hand));
}

TEST(ColourSets, everyRollLandsOnItsHandAsOftenAsItsChanceSays)
{
    const ValueSets values;
    const ColourSets colours(values);
    std::vector<int> landed(static_cast<std::size_t>(colours.count()), 0);
    // 248832 throws, each of them equally likely.
    const int rolls = 12 * 12 * 12 * 12 * 12;
    for (int roll = 0; roll < rolls; ++roll) {
        ColouredCounts counts{};
        // Here a base-12 digit is one die's face and colour together, and it indexes
        // ColouredCounts from 0, without the plus one.
        for (int die = 0, rest = roll; die < 5; ++die, rest /= 12)
            ++counts[static_cast<std::size_t>(rest % 12)];
        ++landed[static_cast<std::size_t>(colours.indexOf(counts))];
    }
    // The range comes from the object, not from constants as in ValueSets.
    for (int hand = colours.firstHand(); hand < colours.count(); ++hand)
        EXPECT_DOUBLE_EQ(landed[static_cast<std::size_t>(hand)] / double(rolls),
                         colours.probability(hand));
}

// Green and pink swapped are one set; a set and its parts agree on the values they hold.
TEST(ColourSets, aHandAndItsColoursSwappedAreOneSetWithTheSameParts)
{
    const ValueSets values;
    const ColourSets colours(values);
    ColouredCounts greenThrees{};
    greenThrees[colouredFace(3, false)] = 3;
    greenThrees[colouredFace(5, true)] = 2;
    ColouredCounts pinkThrees{};
    pinkThrees[colouredFace(3, true)] = 3;
    pinkThrees[colouredFace(5, false)] = 2;
    const int hand = colours.indexOf(greenThrees);
    EXPECT_EQ(hand, colours.indexOf(pinkThrees));

    // The same dice with the colours forgotten: three threes and two fives.
    FaceCounts all{};
    all[3] = 3;
    all[5] = 2;
    FaceCounts threes{};
    threes[3] = 3;
    FaceCounts fives{};
    fives[5] = 2;
    EXPECT_EQ(values.indexOf(all), colours.valuesOf(hand));
    const int green = colours.greenOf(hand);
    const int pink = colours.pinkOf(hand);
    // Two swapped throws share one index, so which part is called green is left to ColourSets.
    // What must hold is that the threes and the fives are the two parts, not one of them twice.
    EXPECT_TRUE((green == values.indexOf(threes) && pink == values.indexOf(fives)) ||
                (green == values.indexOf(fives) && pink == values.indexOf(threes)));
}

} // namespace
} // namespace tumbo::strategy
