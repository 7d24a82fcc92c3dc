// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardRow.h"
#include "ByRow.h"
#include "OneBased.h"
#include "PlayedBy.h"

#include <cstdint>
#include <string>

namespace tumbo {

inline constexpr int Green = 1;
inline constexpr int Pink = 2;

using DieValues = OneBased<std::uint8_t, DieCount>;

// The game in progress, as one set of plain members that the rules read and write. With the
// board's cell texts it is the one truth of the game: the rules' position (GamePosition) is
// derived from both, and what the window shows (PlayArea, the cells) is told from them.
struct GameState
{
    OneBased<std::uint8_t, DieCount> RollFlags; // 1: the next roll rolls this die
    DieValues Dice;                             // face 1..6; 0 before the first roll
    DieValues DiceColors;                       // Green or Pink
    std::uint8_t RollCount = 0;                 // rolls made this turn: 0, 1 or 2
    OneBased<ByRow<std::int32_t>, MaxSeats> RowScores;
    std::uint8_t SeatCount = 0;
    std::string ScoreText;
    bool DoublerPending = false;
    std::uint8_t CurrentSeat = 0;
    OneBased<std::string, MaxSeats> PlayerName;
    OneBased<PlayedBy, MaxSeats> SeatPlayedBy; // decided when the seat is taken, kept with its name
    OneBased<bool, MaxSeats> YouMissSounded;
    OneBased<bool, MaxSeats> ParBonusSounded;
    OneBased<bool, MaxSeats> DoublerUsed;
    OneBased<std::uint8_t, MaxSeats> DumpersLeft;
    bool GameIdle = false;
};

inline constexpr std::size_t PlayerNameLength = 10;
inline constexpr std::size_t NameHeaderLength = 6;

} // namespace tumbo
