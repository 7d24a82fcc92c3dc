// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Coach.h"
#include "Game.h"
#include "Rules.h"

#include <cassert>

namespace tumbo::test {

// Plays the seat whose turn it is as the coach advises, one click at a time: the dice it says
// to roll again, Roll Dice, DOUBLE when the best entry is doubled, and the cell.
inline void playTurnAsAdvised(Game& game, strategy::Coach& coach)
{
    const int seat = game.state().CurrentSeat;
    [[maybe_unused]] const bool started = coach.startTurn(game.seatPosition(seat));
    assert(started);
    for (;;) {
        const TurnPosition now = game.position().turn;
        const int left = rollsLeft(now);
        if (left == 0)
            break;
        const strategy::KeepChoice keep = coach.keepChoices(now.dice, now.colors, left).front();
        bool rolled = false;
        for (int die = 1; die <= DieCount; ++die) {
            if (keep.reroll[die]) {
                game.ImageClick(die);
                rolled = true;
            }
        }
        if (!rolled)
            break;
        game.btnRollDiceClick();
    }
    const strategy::EntryChoice entry =
        coach.entryChoices(game.state().Dice, game.state().DiceColors).front();
    if (entry.doubled)
        game.btnDoublerClick();
    game.CellClicked(seat, entry.row);
}

} // namespace tumbo::test
