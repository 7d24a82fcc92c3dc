// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardRow.h"
#include "GameState.h"
#include "OneBased.h"
#include "Position.h"

namespace tumbo::strategy {

// The dice to roll again, by die 1..5 in the order they lie; none means the dice are entered.
using Reroll = OneBased<bool, DieCount>;

// Where the dice go at the end of a turn.
struct ChosenEntry
{
    BoardRow row = BoardRow::Ones;
    bool doubled = false;

    bool operator==(const ChosenEntry&) const = default;
};

// How a computer player plays its turn: told the seat's column as the turn starts, then asked
// between rolls and at the end. dice and colours as they lie, unsorted.
class Policy
{
public:
    virtual ~Policy() = default;

    virtual void startTurn(const SeatPosition& seat) = 0;
    // After the first roll (rollsLeft 2) or the second (1).
    virtual Reroll reroll(const DieValues& dice, const DieValues& colours, int rollsLeft) = 0;
    // One of the rows the seat may enter, doubled only while the doubler is unused.
    virtual ChosenEntry entry(const DieValues& dice, const DieValues& colours) = 0;
};

} // namespace tumbo::strategy
