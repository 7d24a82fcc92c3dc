// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardRow.h"
#include "ByRow.h"
#include "GameState.h"
#include "OneBased.h"

#include <cstdint>

namespace tumbo {

// One seat's column as the rules see it: a copy can be played on freely.
struct SeatPosition
{
    ByRow<std::int32_t> scores; // the number behind every cell, totals included
    ByRow<bool> entered;        // the cell holds a text: a used category, or the Dumper once used
    std::uint8_t dumpersLeft = DumpersPerGame;
    bool doublerUsed = false;

    bool operator==(const SeatPosition&) const = default;
};

// The dice of the turn in progress.
struct TurnPosition
{
    DieValues dice;                             // face 1..6; 0 before the first roll
    DieValues colors;                           // Green or Pink
    OneBased<std::uint8_t, DieCount> rollFlags; // 1: the next roll rolls this die
    std::uint8_t rollCount = 0;                 // rolls made this turn
    bool doublerPending = false;

    bool operator==(const TurnPosition&) const = default;
};

// The whole game between events, as Game::position() derives it from the state and the board's
// texts: the copy that the rules, the coach and the computer players try moves on.
struct GamePosition
{
    OneBased<SeatPosition, MaxSeats> seats;
    std::uint8_t seatCount = 0;
    std::uint8_t currentSeat = 0; // 1..seatCount while a game runs
    TurnPosition turn;

    bool operator==(const GamePosition&) const = default;
};

} // namespace tumbo
