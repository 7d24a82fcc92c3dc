// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayPosition.h"

#include "Game.h"

namespace tumbo::strategy {

// Takes the rules' position and, when the game is idle or the current seat is outside
// 1..SeatCount, blanks only the seat and turn.
GamePosition playOf(const Game& game)
{
    GamePosition position = game.position();
    const GameState& state = game.state();
    if (state.GameIdle || state.CurrentSeat < 1 || state.CurrentSeat > state.SeatCount) {
        position.currentSeat = 0;
        position.turn = {};
    }
    return position;
}

} // namespace tumbo::strategy
