// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BuildTimes.h"
#include "ColourSets.h"
#include "EntryModel.h"
#include "LaneRow.h"
#include "ValueSets.h"

#include <vector>

namespace tumbo::strategy {

// The worth of one turn for up to LaneWidth positions ("lanes") that share their free rows,
// from the worth of every finished hand back to the worth of the turn before its first roll.
// Every value is an expected gain of the rest of the game.
//
// After each roll the player keeps some dice and rolls the rest. The worth of a kept set is
// the average over one more die of the worth of the set with that die, built up from the full
// hands one die at a time; the best keep of a roll is the best over the roll's subsets, built
// up from the empty set one die at a time.
class TurnSolver
{
public:
    // wideLanes: use 256-bit vectors; the processor must have them.
    TurnSolver(const ValueSets& values, const ColourSets& colours,
               bool wideLanes = processorHasWideLanes());

    // colours: hands of one colour are worth more than others in some free row.
    // keepChoices keeps the worth of every keep for the questions asked in play.
    void prepare(bool colours, bool keepChoices);
    bool colours() const { return m_colours; }
    bool wideLanes() const { return m_wideLanes; }

    // To be filled before solve(): the worth of a finished hand in every lane. Without
    // colours only the hands of mixed colours are asked.
    LaneRow& handValues(int scoringHand)
    {
        return scoringHand < ValueSets::HandCount
                   ? m_mixedHands[scoringHand]
                   : m_oneColourHands[scoringHand - ValueSets::HandCount];
    }
    void solve(BuildTimes* times = nullptr);
    // The worth of the turn before its first roll, per lane.
    const LaneRow& turnValue() const { return m_turn.front(); }

    // With keepChoices, after solve(): the worth of keeping a set after the first roll (a
    // ColourSets set with colours, else a ValueSets set) and after the second.
    const LaneRow& keepAfterFirstRoll(int set) const;
    const LaneRow& keepAfterSecondRoll(int valueSet, bool oneColour) const;

    // The rows a turn is solved in; the solving itself is in TurnSolver.cpp.
    struct Tables
    {
        const ValueSets* values;
        const ColourSets* colourSets;
        bool colours;
        LaneRow* mixed;
        LaneRow* oneColour;
        LaneRow* bestMixed;
        LaneRow* bestOneColour;
        LaneRow* second;
        LaneRow* bestSecond;
        LaneRow* turn;
    };

private:
    const ValueSets& m_values;
    const ColourSets& m_colourSets;
    bool m_wideLanes;
    bool m_colours = false;
    bool m_keepChoices = false;
    // Per set: the worth of keeping values before the last roll, of mixed colours and of one
    // colour, then the best over their subsets (the same rows unless keepChoices).
    std::vector<LaneRow> m_mixed, m_oneColour, m_bestMixedRows, m_bestOneColourRows;
    LaneRow* m_mixedHands = nullptr;
    LaneRow* m_oneColourHands = nullptr;
    // Per set (ColourSets with colours): the worth of keeping dice after the first roll, and
    // the best over their subsets.
    std::vector<LaneRow> m_second, m_bestSecondRows;
    Tables m_tables{};
    // On the heap, like every row: a solver on the stack need not be aligned to a cache line.
    std::vector<LaneRow> m_turn;
};

} // namespace tumbo::strategy
