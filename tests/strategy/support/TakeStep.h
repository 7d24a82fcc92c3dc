// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Game.h"
#include "SeatPlayer.h"

#include <cassert>
#include <functional>

namespace tumbo::test {

// Takes a computer's step at the game through its door; what the step did.
inline MoveOutcome takeStep(Game& game, const strategy::TurnStep& step)
{
    const std::optional<Move> move = strategy::moveOf(step);
    assert(move && "no step to take");
    return game.take(*move);
}

// Plays the game's seats by their players until the game is over; each completed column shows
// its stat board, if given, and is handed on. The number of steps.
template <typename PlayerOfSeat>
int playToTheEnd(Game& game, PlayerOfSeat playerOfSeat,
                 const std::function<void()>& showStatBoard = {})
{
    int steps = 0;
    while (!game.state().GameIdle || game.handOverDue()) {
        if (game.handOverDue()) {
            if (showStatBoard)
                showStatBoard();
            game.take(Move::next());
            continue;
        }
        strategy::SeatPlayer& player = playerOfSeat(game.state().CurrentSeat);
        takeStep(game, player.next(game.position()));
        ++steps;
    }
    return steps;
}

} // namespace tumbo::test
