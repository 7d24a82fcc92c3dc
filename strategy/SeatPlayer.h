// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Move.h"
#include "Policy.h"
#include "Position.h"

#include <optional>

namespace tumbo::strategy {

// One thing a player does at the board.
struct TurnStep
{
    enum class Kind
    {
        None,     // nothing to do: the seat's column is complete
        PickDie,  // the die is picked to be rolled again
        RollDice, // Roll Dice
        Double,   // DOUBLE, to arm or disarm it
        Enter,    // the cell of the row in the seat's column
    };
    Kind kind = Kind::None;
    int die = 0; // PickDie: 1..DieCount
    BoardRow row = BoardRow::Ones;

    bool operator==(const TurnStep&) const = default;
};

// The move that takes a step at the game; none for None.
std::optional<Move> moveOf(const TurnStep& step);

// Plays a computer's turns as a person would, one step at a time: each die it rolls again
// picked in turn, Roll Dice, DOUBLE when it doubles, then the cell. It asks its policy once a
// turn and once a roll, and follows the game as it is, whoever changed it.
class SeatPlayer
{
public:
    explicit SeatPlayer(Policy& policy) : m_policy(policy) {}

    // The next step of the current seat of the game, which must be in play.
    TurnStep next(const GamePosition& game);

private:
    // A roll as decided on: not the whole TurnPosition, whose picks and DOUBLE change as the
    // decision is carried out.
    struct Roll
    {
        DieValues dice;
        DieValues colours;
        std::uint8_t rollCount = 0;
        bool operator==(const Roll&) const = default;
    };

    Policy& m_policy;
    // The seat and column the policy's turn was started for, and the roll it last decided.
    std::optional<std::pair<int, SeatPosition>> m_turnOf;
    std::optional<Roll> m_decidedFor;
    Reroll m_reroll;
    std::optional<ChosenEntry> m_entry; // set once the dice are to be entered
};

} // namespace tumbo::strategy
