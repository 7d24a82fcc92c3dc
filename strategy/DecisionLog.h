// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardRow.h"
#include "GameState.h"
#include "OneBased.h"
#include "Position.h"

#include <optional>
#include <vector>

namespace tumbo::strategy {

// A moment of play, between two events: every seat's column and the turn under way.
struct PlaySnapshot
{
    int seatCount = 0;
    OneBased<SeatPosition, MaxSeats> seats;
    int currentSeat = 0; // 0: no turn is under way
    DieValues dice;
    DieValues colours;
    int rollsLeft = 0;               // 2 after the turn's first roll, 0 after its third
    OneBased<bool, DieCount> picked; // the dice picked to roll again

    bool operator==(const PlaySnapshot&) const = default;
};

// A choice a seat made: dice rolled again (none: the dice entered at once), or a row.
struct Decision
{
    enum class Kind
    {
        Keep,
        Entry,
    };
    Kind kind = Kind::Keep;
    int turn = 0;       // the seat's turn, 1..
    SeatPosition start; // the seat's column as the turn began
    DieValues dice;     // as they lay
    DieValues colours;
    int rollsLeft = 0;
    OneBased<bool, DieCount> reroll; // Keep
    BoardRow row = BoardRow::Ones;   // Entry
    bool doubled = false;            // Entry
};

// Every choice of every seat of the game, found by comparing one moment of play with the next:
// a roll took the dice picked before it, a column that changed took the dice there.
class DecisionLog
{
public:
    void observe(const PlaySnapshot& now);
    const std::vector<Decision>& decisions(int seat) const { return m_decisions[seat]; }
    // The seat whose column completed last in this game; 0 before any has.
    int lastCompletedSeat() const { return m_lastCompleted; }

private:
    void record(int seat, const PlaySnapshot& before, const PlaySnapshot& after);
    void clear();

    std::optional<PlaySnapshot> m_last;
    OneBased<std::vector<Decision>, MaxSeats> m_decisions;
    OneBased<int, MaxSeats> m_turns;
    int m_lastCompleted = 0;
};

// The row an entry went into, from the column before and after it: a bonus can fill a free
// Tumbo cell beside the row entered.
BoardRow rowEntered(const SeatPosition& before, const SeatPosition& after);

} // namespace tumbo::strategy
