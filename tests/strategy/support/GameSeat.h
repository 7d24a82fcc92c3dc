#pragma once

#include "Game.h"
#include "Position.h"
#include "Rules.h"

namespace tumbo::test {

// The position of a seat of a running game, as the rules see it.
inline SeatPosition seatOf(const Game& game, int seat)
{
    SeatPosition position;
    const GameState& state = game.state();
    for (int row = 1; row <= RowCount; ++row) {
        position.scores[row] = state.RowScores[seat][row];
        position.entered[row] = !game.board().cellText(seat, rowFromCode(row)).empty();
    }
    position.dumpersLeft = state.DumpersLeft[seat];
    position.doublerUsed = state.DoublerUsed[seat];
    applyTotals(position);
    return position;
}

} // namespace tumbo::test
