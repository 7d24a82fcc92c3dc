// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardRow.h"
#include "OneBased.h"

#include <string>

namespace tumbo {

// What Roll Dice stands for: a roll, the board once the turn's rolls are used, or a game
// that is over.
enum class RollDiceState
{
    Ready,
    ToBoard,
    GameOver,
};

// DOUBLE: waiting to be armed, or armed for the next entry.
enum class DoublerState
{
    Ready,
    Pending,
};

// What the game last told the window about the controls beside the board.
// The game reads it back (a die can be picked only while Roll Dice is enabled). It is kept, not
// derived from the state: Roll Dice is enabled from Pick for Play to the first roll and while a
// record waits, which the rules' variables alone do not say.
struct PlayArea
{
    RollDiceState rollDice = RollDiceState::Ready;
    bool rollDiceEnabled = true;
    DoublerState doubler = DoublerState::Ready;
    bool doublerVisible = false;
    int dumpersLeft = 0; // shown while dumpersLeftVisible
    bool dumpersLeftVisible = false;
    std::string currentPlayerText;
    OneBased<std::string, DieCount> diePicture;
    OneBased<bool, DieCount> dieVisible;
    bool keyPreview = false;
    bool newGameEnabled = true;
    bool pickForPlayEnabled = true;

    bool operator==(const PlayArea&) const = default;
};

} // namespace tumbo
