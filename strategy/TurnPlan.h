// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ColourSets.h"
#include "Policy.h"

#include <vector>

namespace tumbo::strategy {

// The best play of one turn for a given worth of every finished hand: after each roll, the
// dice to keep, worked out exactly over every way the dice still to roll can fall.
class TurnPlan
{
public:
    explicit TurnPlan(const ColourSets& sets);

    const ColourSets& sets() const { return m_sets; }
    // handWorth[hand - firstHand()] for every hand of the sets: what entering it is worth.
    void solve(const std::vector<double>& handWorth);

    // Before the first roll: what the turn is worth played as planned.
    double turnWorth() const { return m_turnWorth; }
    // After the first roll (rollsLeft 2) or the second (1): what rolling these dice again is
    // worth, rolling none meaning the dice are entered now.
    double worthOf(const DieValues& dice, const DieValues& colours, const Reroll& reroll,
                   int rollsLeft) const;
    // The best of them; of equal ones, the one that rolls fewest dice.
    Reroll bestReroll(const DieValues& dice, const DieValues& colours, int rollsLeft) const;

private:
    const ColourSets& m_sets;
    std::vector<double> m_hand; // by hand - firstHand
    // By set: the worth of keeping it with one roll, or two, still to come; and the best worth
    // among its subsets, as the best keep of a hand after the second roll or the first.
    std::vector<double> m_keepOne, m_keepTwo, m_bestOne, m_bestTwo;
    double m_turnWorth = 0;
};

} // namespace tumbo::strategy
