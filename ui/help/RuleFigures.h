// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardRow.h"
#include "GameState.h"

#include <vector>

namespace tumbo {

// One roll and what it scores in a row.
struct RowExample
{
    DieValues dice;            // sorted high to low
    DieValues colors;          // Green or Pink
    bool colorsMatter = false; // the row looks at the colours, so the example names them
    int points = 0;
};

// A row the dice may be entered in, with the rolls that show its rule.
struct RowRule
{
    BoardRow row;
    std::vector<RowExample> examples;
};

// The figures the rules give a player, worked out from the rules themselves so that what the
// game explains is what it does.
struct RuleFigures
{
    int players = 0;
    int dice = 0;
    int rolls = 0;
    int flush = 0;             // five dice of one colour
    int flushRun = 0;          // and a run too
    int straight = 0;          // a run in mixed colours
    int straightOneColour = 0; // a run in one colour
    int tumbo = 0;             // five of a kind in the Tumbo row
    int tumboBonus = 0;
    int doubledTumboBonus = 0;
    int upperBonusThreshold = 0;
    int upperBonus = 0;
    int parBonus = 0;
    std::vector<int> parRows; // the least each upper row needs for the par bonus, Ones first
    int dumpers = 0;
    int categories = 0;          // the rows taking one entry each
    int turns = 0;               // the turns a seat plays in a game
    int turnsWithEarlyTumbo = 0; // when a bonus fills the free Tumbo row
    std::vector<RowRule> rows;   // every row one may enter, in board order
};

RuleFigures ruleFigures();

} // namespace tumbo
