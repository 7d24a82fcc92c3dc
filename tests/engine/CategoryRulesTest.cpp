// SPDX-License-Identifier: GPL-3.0-or-later
#include "CategoryRules.h"
#include "SoundEffects.h"
#include "support/ScriptedDice.h"

#include <gtest/gtest.h>

#include <string>

namespace tumbo::test {
namespace {

struct RuleCase
{
    const char* name;
    const char* dice; // as rolled, unsorted
    BoardRow row;
    int value;
    const char* sound;
};

void PrintTo(const RuleCase& c, std::ostream* os)
{
    *os << c.name;
}

class CategoryRules : public ::testing::TestWithParam<RuleCase>
{
};

TEST_P(CategoryRules, valuesSortedDiceWithItsSound)
{
    const RuleCase& c = GetParam();
    DiceText d = parseDice(c.dice);
    sortDiceDescending(d.values);
    const RowValue result = valueInRow(c.row, d.values, d.colors);
    EXPECT_EQ(result.value, c.value);
    EXPECT_EQ(std::string(result.sound ? result.sound : ""), std::string(c.sound ? c.sound : ""));
}

const RuleCase ruleCases[] = {
    {"sixes_count_each_six", "66666 gpgpg", BoardRow::Sixes, 30, nullptr},
    {"fives_with_no_five_are_zero", "66666 gpgpg", BoardRow::Fives, 0, nullptr},
    {"ones_with_no_one_are_zero", "23456 ggggg", BoardRow::Ones, 0, nullptr},
    {"threes_count_only_threes", "33132 gpgpg", BoardRow::Threes, 9, nullptr},
    {"five_sixes_are_three_of_a_kind", "66666 gpgpg", BoardRow::ThreeOfAKind, 30, nullptr},
    {"three_of_a_kind_at_the_bottom", "61113 gpgpg", BoardRow::ThreeOfAKind, 12, nullptr},
    {"two_pairs_are_no_three_of_a_kind", "55221 gpgpg", BoardRow::ThreeOfAKind, 0, nullptr},
    {"five_sixes_are_four_of_a_kind", "66666 gpgpg", BoardRow::FourOfAKind, 30, nullptr},
    {"four_fours_and_a_two", "44424 gpgpg", BoardRow::FourOfAKind, 18, nullptr},
    {"three_of_a_kind_is_no_four", "44422 gpgpg", BoardRow::FourOfAKind, 0, nullptr},
    {"full_house_is_sum_and_a_half", "32323 gpgpg", BoardRow::FullHouse, 19, nullptr},
    {"full_house_with_pair_on_top", "66222 gpgpg", BoardRow::FullHouse, 27, nullptr},
    {"two_pairs_are_no_full_house", "33221 gpgpg", BoardRow::FullHouse, 0, nullptr},
    {"four_of_a_kind_is_no_full_house", "44442 gpgpg", BoardRow::FullHouse, 0, nullptr},
    {"five_fives_are_a_full_house", "55555 gpgpg", BoardRow::FullHouse, 37, nullptr},
    {"five_sixes_are_a_full_house", "66666 gpgpg", BoardRow::FullHouse, 45, nullptr},
    {"mixed_high_run_is_a_straight", "65432 gpgpg", BoardRow::Straight, 40, sound::BigCheer},
    {"mixed_run_is_no_flush", "65432 gpgpg", BoardRow::Flush, 0, nullptr},
    {"green_run_in_straight", "65432 ggggg", BoardRow::Straight, 65, sound::BigCheer},
    {"pink_run_in_flush", "65432 ppppp", BoardRow::Flush, 65, sound::BigCheer},
    {"low_run_is_a_straight", "12345 pgpgp", BoardRow::Straight, 40, sound::BigCheer},
    {"run_in_any_order", "26354 pgpgp", BoardRow::Straight, 40, sound::BigCheer},
    {"gap_is_no_run", "65431 ggggg", BoardRow::Straight, 0, nullptr},
    {"pair_is_no_run", "66543 ggggg", BoardRow::Straight, 0, nullptr},
    {"five_sixes_are_no_straight", "66666 ggggg", BoardRow::Straight, 0, nullptr},
    {"one_colour_no_run_is_a_flush", "66421 ppppp", BoardRow::Flush, 25, nullptr},
    {"five_sixes_one_colour_flush", "66666 ggggg", BoardRow::Flush, 25, nullptr},
    {"five_sixes_mixed_colours_no_flush", "66666 ggggp", BoardRow::Flush, 0, nullptr},
    {"five_of_a_kind_is_tumbo", "66666 gpgpg", BoardRow::Tumbo, 50, sound::Yes},
    {"four_of_a_kind_is_no_tumbo", "66665 gpgpg", BoardRow::Tumbo, 0, nullptr},
    {"dumper_sum_twenty_is_quiet", "65432 gpgpg", BoardRow::Dumper, 20, nullptr},
    {"dumper_above_twenty_says_ooh", "66541 gpgpg", BoardRow::Dumper, 22, sound::Ooh},
    {"dumper_five_sixes", "66666 gpgpg", BoardRow::Dumper, 30, sound::Ooh},
    {"total_rows_are_worth_nothing", "66666 ggggg", BoardRow::Grand, 0, nullptr},
    {"upper_total_row_is_worth_nothing", "66666 ggggg", BoardRow::Upper, 0, nullptr},
};

INSTANTIATE_TEST_SUITE_P(EveryRow, CategoryRules, ::testing::ValuesIn(ruleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SortDice, sortsValuesDescendingAndLeavesColoursInPlace)
{
    DiceText d = parseDice("35361 gpggp");
    sortDiceDescending(d.values);
    EXPECT_EQ(parseDice("65331 gpggp").values, d.values);
    EXPECT_EQ(parseDice("35361 gpggp").colors, d.colors);
}

TEST(SortDice, needsSeveralPassesForAnAscendingRoll)
{
    DiceText d = parseDice("12345 ggggg");
    sortDiceDescending(d.values);
    EXPECT_EQ(parseDice("54321 ggggg").values, d.values);
}

TEST(OneBasedDeathTest, indexZeroStopsTheProgram)
{
    DieValues dice;
    EXPECT_DEATH(dice[0] = 1, "index 0 outside 1..5");
    EXPECT_DEATH(dice[6] = 1, "index 6 outside 1..5");
}

} // namespace
} // namespace tumbo::test
