// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardRow.h"
#include "GameState.h"
#include "Move.h"
#include "MoveOutcome.h"
#include "OneBased.h"
#include "Position.h"

#include <optional>
#include <vector>

namespace tumbo {
class Game;
}

namespace tumbo::strategy {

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

// Every choice of every seat of the game, as the game tells its moves: a roll took the dice
// picked before it, an entry took the dice as they lay.
class DecisionLog
{
public:
    // Hears every move the game takes from now on.
    void follow(Game& game);
    // A move the game took and its outcome; game is as the move left it.
    void heard(const Move& move, const MoveOutcome& outcome, const Game& game);

    const std::vector<Decision>& decisions(int seat) const { return m_decisions[seat]; }
    // The seat whose column completed last in this game; 0 before any has.
    int lastCompletedSeat() const { return m_lastCompleted; }

private:
    // The turn under way: its dice as they lay after its last roll, and the picks since.
    struct Turn
    {
        int seat = 0;
        SeatPosition start;
        TurnPosition rolled;
        OneBased<bool, DieCount> picked;
    };

    void clear();
    void rolledAgain(const Rolled& rolled, const Game& game);
    void entered(const Entered& entry, const Game& game);
    Decision decisionNow() const;

    std::optional<Turn> m_turn;
    OneBased<std::vector<Decision>, MaxSeats> m_decisions;
    OneBased<int, MaxSeats> m_turns;
    int m_lastCompleted = 0;
};

} // namespace tumbo::strategy
