// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ColourSets.h"
#include "Policy.h"
#include "TurnPlan.h"
#include "ValueSets.h"

#include <vector>

namespace tumbo::strategy {

// Plays one turn at a time, exactly within the turn: each entry is worth its points now and
// what the column keeps for later, counted as a fixed worth for every row still free, every
// dumper left, the doubler unused and the upper bonuses kept in reach.
class GoodPolicy : public Policy
{
public:
    struct Worths
    {
        ByRow<double> freeRow;   // a category still free
        double dumperLeft = 0;   // each dumper still to use
        double doublerLeft = 0;  // the doubler not yet used
        double bonusInReach = 0; // the 35 points still reachable at three dice of each face
        double parInReach = 0;   // every upper row so far holding three dice of its face
    };
    static Worths standardWorths();

    GoodPolicy(const ValueSets& values, const ColourSets& sets, Worths worths = standardWorths());

    void startTurn(const SeatPosition& seat) override;
    Reroll reroll(const DieValues& dice, const DieValues& colours, int rollsLeft) override;
    ChosenEntry entry(const DieValues& dice, const DieValues& colours) override;

private:
    // What the column is worth to the player: its Grand total and the worths of what it keeps.
    double worthOf(const SeatPosition& seat) const;

    struct Best
    {
        ChosenEntry entry;
        double worth = 0;
    };
    // dice sorted high to low.
    Best bestEntry(const DieValues& dice, const DieValues& colours);
    double entryWorth(BoardRow row, bool doubled, const DieValues& dice, const DieValues& colours);

    const ValueSets& m_values;
    Worths m_worths;
    TurnPlan m_plan;
    SeatPosition m_seat;
    std::vector<ChosenEntry> m_options; // every entry the seat may make this turn
    // What an entry is worth depends on the hand only through the row's score and whether the
    // hand is five of a kind: each is asked of the rules once a turn.
    static constexpr int MostInARow = 65;
    std::vector<double> m_known;
    std::vector<int> m_knownTurn;
    int m_turn = 0;
};

} // namespace tumbo::strategy
