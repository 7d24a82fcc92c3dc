// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardRow.h"
#include "Rules.h"
#include "ScoreBoard.h"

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
    std::vector<std::string> effects;           // of the entry alone, in order (effectText)
    std::map<BoardRow, std::string> cellsAfter; // "" means the cell is still free
};

// An entry's effect as the tables write it: a sound by its name, a cell of the seat without the
// seat's name ("4K: 20"), as FakeView::entryEffects reads them off the log.
inline std::string effectText(const EntryEffect& effect)
{
    if (effect.kind == EntryEffect::Kind::Sound)
        return effect.sound;
    return std::string(rowInfo(effect.row).suffix) + ": " + cellTextOf(effect.value);
}

inline void PrintTo(const EntryCase& c, std::ostream* os)
{
    *os << c.name;
}

inline const Step tumbo50{BoardRow::Tumbo, "33333 gpgpg"};

inline const EntryCase entryCases[] = {
    {"tumbo_at_50_earns_a_bonus_for_four_fours",
     {tumbo50},
     {BoardRow::FourOfAKind, "44444 gpgpg"},
     {"Yes", "Tumbo: 100", "4K: 20"},
     {{BoardRow::FourOfAKind, "20"}, {BoardRow::Tumbo, "150"}, {BoardRow::Lower, "170"}}},
    {"tumbo_at_0_earns_no_bonus",
     {{BoardRow::Tumbo, "65432 gpgpg"}},
     {BoardRow::FourOfAKind, "44444 gpgpg"},
     {"4K: 20"},
     {{BoardRow::FourOfAKind, "20"}, {BoardRow::Tumbo, "0"}}},
    {"empty_tumbo_cell_takes_the_bonus",
     {},
     {BoardRow::FourOfAKind, "44444 gpgpg"},
     {"Dummy", "Yes", "Tumbo: 100", "4K: 20"},
     {{BoardRow::FourOfAKind, "20"}, {BoardRow::Tumbo, "100"}, {BoardRow::Grand, "120"}}},
    {"five_sixes_in_ones_with_empty_tumbo_is_a_dummy",
     {},
     {BoardRow::Ones, "66666 gpgpg"},
     {"Dummy", "Ones: 0"},
     {{BoardRow::Ones, "0"}, {BoardRow::Tumbo, ""}}},
    {"five_sixes_in_ones_with_tumbo_at_50_is_a_bummer",
     {tumbo50},
     {BoardRow::Ones, "66666 gpgpg"},
     {"Bummer.wav", "Ones: 0"},
     {{BoardRow::Ones, "0"}, {BoardRow::Tumbo, "50"}}},
    {"five_sixes_in_straight_is_a_bummer",
     {tumbo50},
     {BoardRow::Straight, "66666 gpgpg"},
     {"Bummer.wav", "Str: 0"},
     {{BoardRow::Straight, "0"}, {BoardRow::Tumbo, "50"}}},
    {"doubled_sixes_double_the_row_and_the_bonus",
     {tumbo50},
     {BoardRow::Sixes, "66666 gpgpg", true},
     {"Yes", "Tumbo: 200", "Doubled.wav", "Sixes: 60"},
     {{BoardRow::Sixes, "60"}, {BoardRow::Tumbo, "250"}, {BoardRow::Upper, "60"}}},
    {"doubled_bonus_into_an_empty_tumbo_cell",
     {},
     {BoardRow::FourOfAKind, "44444 gpgpg", true},
     {"Dummy", "Yes", "Tumbo: 200", "Doubled.wav", "4K: 40"},
     {{BoardRow::FourOfAKind, "40"}, {BoardRow::Tumbo, "200"}}},
    {"doubled_zero_spends_the_doubler",
     {},
     {BoardRow::Ones, "65432 gpgpg", true},
     {"Bummer.wav", "Doubled.wav", "Ones: 0"},
     {{BoardRow::Ones, "0"}}},
    {"doubled_tumbo_row",
     {},
     {BoardRow::Tumbo, "22222 ggggg", true},
     {"Yes", "Doubled.wav", "Tumbo: 100"},
     {{BoardRow::Tumbo, "100"}}},
    {"rule_sound_comes_before_the_doubler",
     {},
     {BoardRow::Straight, "23465 gpgpg", true},
     {"BigCheer", "Doubled.wav", "Str: 80"},
     {{BoardRow::Straight, "80"}}},
    {"rule_sound_comes_before_the_bonus_in_the_dumper",
     {tumbo50},
     {BoardRow::Dumper, "55555 gpgpg"},
     {"Ooh.wav", "Yes", "Tumbo: 100", "Dumper: 25"},
     {{BoardRow::Dumper, "25"}, {BoardRow::Tumbo, "150"}}},
};

} // namespace tumbo::test
