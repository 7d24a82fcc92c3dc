// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardRow.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace tumbo::test {

// One seat's entries as a player makes them, and what the last of them does. The same table
// is played through the game and through the pure rules.
struct Step
{
    BoardRow row;
    const char* dice;
    bool doubled = false;
};

struct EntryCase
{
    const char* name;
    std::vector<Step> before; // entries of the same seat, one turn each
    Step entry;
    std::vector<std::string> sounds;            // of the entry alone, in order
    std::map<BoardRow, std::string> cellsAfter; // "" means the cell is still free
};

inline void PrintTo(const EntryCase& c, std::ostream* os)
{
    *os << c.name;
}

inline const Step tumbo50{BoardRow::Tumbo, "33333 gpgpg"};

inline const EntryCase entryCases[] = {
    {"tumbo_at_50_earns_a_bonus_for_four_fours",
     {tumbo50},
     {BoardRow::FourOfAKind, "44444 gpgpg"},
     {"Yes"},
     {{BoardRow::FourOfAKind, "20"}, {BoardRow::Tumbo, "150"}, {BoardRow::Lower, "170"}}},
    {"tumbo_at_0_earns_no_bonus",
     {{BoardRow::Tumbo, "65432 gpgpg"}},
     {BoardRow::FourOfAKind, "44444 gpgpg"},
     {},
     {{BoardRow::FourOfAKind, "20"}, {BoardRow::Tumbo, "0"}}},
    {"empty_tumbo_cell_takes_the_bonus",
     {},
     {BoardRow::FourOfAKind, "44444 gpgpg"},
     {"Dummy", "Yes"},
     {{BoardRow::FourOfAKind, "20"}, {BoardRow::Tumbo, "100"}, {BoardRow::Grand, "120"}}},
    {"five_sixes_in_ones_with_empty_tumbo_is_a_dummy",
     {},
     {BoardRow::Ones, "66666 gpgpg"},
     {"Dummy"},
     {{BoardRow::Ones, "0"}, {BoardRow::Tumbo, ""}}},
    {"five_sixes_in_ones_with_tumbo_at_50_is_a_bummer",
     {tumbo50},
     {BoardRow::Ones, "66666 gpgpg"},
     {"Bummer.wav"},
     {{BoardRow::Ones, "0"}, {BoardRow::Tumbo, "50"}}},
    {"five_sixes_in_straight_is_a_bummer",
     {tumbo50},
     {BoardRow::Straight, "66666 gpgpg"},
     {"Bummer.wav"},
     {{BoardRow::Straight, "0"}, {BoardRow::Tumbo, "50"}}},
    {"doubled_sixes_double_the_row_and_the_bonus",
     {tumbo50},
     {BoardRow::Sixes, "66666 gpgpg", true},
     {"Yes", "Doubled.wav"},
     {{BoardRow::Sixes, "60"}, {BoardRow::Tumbo, "250"}, {BoardRow::Upper, "60"}}},
    {"doubled_bonus_into_an_empty_tumbo_cell",
     {},
     {BoardRow::FourOfAKind, "44444 gpgpg", true},
     {"Dummy", "Yes", "Doubled.wav"},
     {{BoardRow::FourOfAKind, "40"}, {BoardRow::Tumbo, "200"}}},
    {"doubled_zero_spends_the_doubler",
     {},
     {BoardRow::Ones, "65432 gpgpg", true},
     {"Bummer.wav", "Doubled.wav"},
     {{BoardRow::Ones, "0"}}},
    {"doubled_tumbo_row",
     {},
     {BoardRow::Tumbo, "22222 ggggg", true},
     {"Yes", "Doubled.wav"},
     {{BoardRow::Tumbo, "100"}}},
    {"rule_sound_comes_before_the_doubler",
     {},
     {BoardRow::Straight, "23465 gpgpg", true},
     {"BigCheer", "Doubled.wav"},
     {{BoardRow::Straight, "80"}}},
};

} // namespace tumbo::test
