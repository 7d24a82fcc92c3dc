// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CategoryRules.h"
#include "Position.h"
#include "Rules.h"

#include <random>

namespace tumbo::test {

// Draws column positions for tests by playing random turns from an empty column through the rules'
// own entry function. The turns still open, dumpers left plus category rows not yet entered,
// decide when the play stops.
inline int turnsLeft(const SeatPosition& seat)
{
    int turns = seat.dumpersLeft;
    for (BoardRow row : CategoryRows)
        turns += seat.entered[row] ? 0 : 1;
    return turns;
}

// A seat played from an empty column by chance, dice, rows and doubler alike, until at most
// `left` turns remain.
inline SeatPosition randomPosition(std::mt19937& random, int left)
{
    SeatPosition seat;
    std::uniform_int_distribution<int> face(1, 6);
    std::uniform_int_distribution<int> colour(Green, Pink);
    while (turnsLeft(seat) > left && !columnComplete(seat)) {
        DieValues dice;
        DieValues colours;
        for (int die = 1; die <= DieCount; ++die) {
            dice[die] = static_cast<std::uint8_t>(face(random));
            colours[die] = static_cast<std::uint8_t>(colour(random));
        }
        // Only the values are sorted. Colours are drawn independently of them, so it does not
        // matter which colour ends up beside which value.
        sortDiceDescending(dice);
        const std::vector<BoardRow> rows = enterableRows(seat);
        const BoardRow row =
            rows[std::uniform_int_distribution<std::size_t>(0, rows.size() - 1)(random)];
        // A draw is spent here only while the doubler is unused.
        const bool doubled = !seat.doublerUsed && random() % 8 == 0;
        seat = enterScore(seat, row, dice, colours, doubled).after;
    }
    return seat;
}

} // namespace tumbo::test
