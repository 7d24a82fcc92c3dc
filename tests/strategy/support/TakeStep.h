// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Game.h"
#include "SeatPlayer.h"

#include <cassert>

namespace tumbo::test {

// Takes a computer's step at the game through its door; what the step did.
inline MoveOutcome takeStep(Game& game, const strategy::TurnStep& step)
{
    const std::optional<Move> move = strategy::moveOf(step);
    assert(move && "no step to take");
    return game.take(*move);
}

// Plays the game's seats by their players until the game is over; the number of steps.
template <typename PlayerOfSeat> int playToTheEnd(Game& game, PlayerOfSeat playerOfSeat)
{
    int steps = 0;
    while (!game.state().GameIdle) {
        strategy::SeatPlayer& player = playerOfSeat(game.state().CurrentSeat);
        takeStep(game, player.next(game.position()));
        ++steps;
    }
    return steps;
}

} // namespace tumbo::test
