// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameSnapshot.h"

#include "Game.h"

namespace tumbo::strategy {

PlaySnapshot snapshotOf(const Game& game)
{
    const GameState& state = game.state();
    PlaySnapshot snapshot;
    snapshot.seatCount = state.SeatCount;
    for (int seat = 1; seat <= state.SeatCount; ++seat)
        snapshot.seats[seat] = game.seatPosition(seat);
    if (state.GameIdle || state.CurrentSeat < 1 || state.CurrentSeat > state.SeatCount)
        return snapshot;
    snapshot.currentSeat = state.CurrentSeat;
    snapshot.dice = state.Dice;
    snapshot.colours = state.DiceColors;
    // After the third roll the count starts again at 0 and Roll Dice waits for the board.
    snapshot.rollsLeft = game.playArea().rollDiceEnabled ? 3 - state.RollCount : 0;
    for (int die = 1; die <= DieCount; ++die)
        snapshot.picked[die] = snapshot.rollsLeft > 0 && state.RollFlags[die] != 0;
    return snapshot;
}

} // namespace tumbo::strategy
