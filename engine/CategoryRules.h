// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardRow.h"
#include "GameState.h"

namespace tumbo {

struct RowValue
{
    int value = 0;
    const char* sound = nullptr; // played when the roll earns it, else null
};

// The worth of the dice in a row. dice must be sorted high to low;
// colors are whatever the dice showed. Rows without a rule are worth 0.
RowValue valueInRow(BoardRow row, const DieValues& dice, const DieValues& colors);

// Sorts the values high to low by neighbour passes; colours stay in place.
void sortDiceDescending(DieValues& dice);

} // namespace tumbo
