// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Coach.h"
#include "DecisionLog.h"

#include <vector>

namespace tumbo::strategy {

// A choice that cost expected points, beside the best one of that moment.
struct CostlyChoice
{
    Decision decision;
    KeepChoice bestKeep;   // for a Keep
    EntryChoice bestEntry; // for an Entry
    double loss = 0;       // expected final points the choice gave up
};

struct GameReview
{
    std::vector<CostlyChoice> costly; // in the order they were made
    double totalLoss = 0;
    int choices = 0; // all decisions looked at
};

// Every decision valued against the best of its moment. Losses below a thousandth of a point
// are the table's rounding, not a worse choice.
GameReview reviewDecisions(const std::vector<Decision>& decisions, Coach& coach);

} // namespace tumbo::strategy
