#pragma once

#include "BoardRow.h"
#include "OneBased.h"

#include <string>

namespace tumbo {

// What the game last told the window about the controls beside the board.
// The game reads it back (a die can be picked only while Roll Dice is enabled).
struct PlayArea
{
    std::string rollDiceCaption = "Roll Dice";
    bool rollDiceEnabled = true;
    std::string doublerCaption = "DOUBLE";
    bool doublerVisible = false;
    std::string dumpersLeftText;
    bool dumpersLeftVisible = false;
    std::string currentPlayerText;
    OneBased<std::string, DieCount> diePicture;
    OneBased<bool, DieCount> dieVisible;
    bool keyPreview = false;
    bool newGameEnabled = true;
    bool pickForPlayEnabled = true;
};

} // namespace tumbo
