// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Game.h"
#include "SeatPlayer.h"

#include <cassert>

namespace tumbo::test {

// Takes a computer's step at the game, through the events a person's input makes.
inline void takeStep(Game& game, const strategy::TurnStep& step)
{
    using Kind = strategy::TurnStep::Kind;
    switch (step.kind) {
    case Kind::PickDie:
        game.ImageClick(step.die);
        return;
    case Kind::RollDice:
        game.btnRollDiceClick();
        return;
    case Kind::Double:
        game.btnDoublerClick();
        return;
    case Kind::Enter:
        game.CellClicked(game.state().CurrentSeat, step.row);
        return;
    case Kind::None:
        break;
    }
    assert(false && "no step to take");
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
