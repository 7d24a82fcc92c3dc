// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BuildTimes.h"
#include "EntryModel.h"
#include "StateSpace.h"
#include "TurnSolver.h"

#include <cstddef>
#include <vector>

namespace tumbo::strategy {

// The worth of the rest of the game from positions between turns, by their index.
class PositionValues
{
public:
    virtual ~PositionValues() = default;
    // out[i]: the worth from the position at indices[i], which lies in groups[i].
    virtual void gather(const int* groups, const std::size_t* indices, int count,
                        double* out) const = 0;
};

// Solves the turn of lanes of one group from the worth of the positions the turn can lead to.
class GroupEvaluator
{
public:
    GroupEvaluator(const StateSpace& space, const EntryModel& model, TurnSolver& solver);

    // The worth of the turn from each of laneCount lanes of the group, into turnValues.
    void evaluate(int group, const int* lanes, int laneCount, const PositionValues& values,
                  double* turnValues, BuildTimes* times = nullptr);
    // The same for one lane, keeping every choice of the turn for the questions of play.
    void evaluateChoices(int group, int lane, const PositionValues& values);

    const TurnSolver& solver() const { return m_solver; }

    struct Entry
    {
        BoardRow row;
        bool doubled;
        int points;   // added to the Grand total now
        double worth; // the points and the expected rest of the game
    };
    // After evaluateChoices(): every entry the scoring hand may make.
    std::vector<Entry> entries(int scoringHand) const;

private:
    std::size_t upperAt(int face, int upperClass, bool doubled) const;
    std::size_t lowerAt(int lowerRow, bool doubled, TumboState after) const;
    void start(int group, bool keepChoices);
    void gatherOptions(const int* lanes, const PositionValues& values);
    void fillHandValues();
    template <typename V> void fillHandValuesAs();
    void fillHandValuesWide();

    const StateSpace& m_space;
    const EntryModel& m_model;
    TurnSolver& m_solver;
    GroupKey m_key;
    int m_lanes[LaneWidth] = {};
    std::vector<LaneRow> m_options;
    int m_groups[LaneWidth] = {};
    std::size_t m_indices[LaneWidth] = {};
};

} // namespace tumbo::strategy
