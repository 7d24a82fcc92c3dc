// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GroupEvaluator.h"
#include "Model.h"
#include "TurnSolver.h"
#include "ValueTable.h"

#include <optional>
#include <utility>
#include <vector>

namespace tumbo::strategy {

// A choice between rolls: the dice to roll again, none meaning the dice are entered now.
struct KeepChoice
{
    OneBased<bool, DieCount> reroll; // by die 1..5, in the order the dice lie
    double expectedFinal = 0;        // Grand total at the end of the game, played best after
};

// A choice at the end of a turn: a row, with or without the doubler.
struct EntryChoice
{
    BoardRow row = BoardRow::Ones;
    bool doubled = false;
    int points = 0;           // what the entry adds to the Grand total now, bonuses included
    double expectedFinal = 0; // Grand total at the end of the game, played best after
};

// Answers the questions of play from the table: what a seat may expect, and what each choice
// of its turn is worth. A turn is worked out once, when it starts; every question of the turn
// is then a look-up.
class Coach
{
public:
    Coach(const Model& model, const ValueTable& table);

    // The expected final Grand total of a seat between turns; nothing for a position no game
    // reaches.
    std::optional<double> expectedFinal(const SeatPosition& seat) const;

    // Works out the turn the seat is about to play; false when the position is one no game
    // reaches, or the column is complete. The questions below are about this turn.
    bool startTurn(const SeatPosition& seat);
    // The expected final Grand total before the turn's first roll.
    double turnExpectedFinal() const { return m_grand + m_solver.turnValue().lane[0]; }
    // After the first roll (rollsLeft 2) or the second (1): every distinct choice of dice to
    // roll again, and entering now, best first. dice and colours as they lie.
    std::vector<KeepChoice> keepChoices(const DieValues& dice, const DieValues& colours,
                                        int rollsLeft) const;
    // Every entry the seat may make with these dice, best first.
    std::vector<EntryChoice> entryChoices(const DieValues& dice, const DieValues& colours) const;
    // The expected final Grand total after rolling these dice again (none: entering now).
    double keepWorth(const DieValues& dice, const DieValues& colours, int rollsLeft,
                     const OneBased<bool, DieCount>& reroll) const;

private:
    // The worth of keeping the dice not rolled again, and a number that is the same for every
    // way of rolling again that keeps the same dice.
    std::pair<double, int> keptWorth(const DieValues& dice, const DieValues& colours, int rollsLeft,
                                     const OneBased<bool, DieCount>& reroll) const;

    const Model& m_model;
    const ValueTable& m_table;
    TurnSolver m_solver;
    GroupEvaluator m_evaluator;
    int m_grand = 0;
    bool m_started = false;
};

} // namespace tumbo::strategy
