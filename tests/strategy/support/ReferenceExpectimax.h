// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Position.h"

#include <map>
#include <vector>

namespace tumbo::test {

// The slow, plain way to the best expected score: every roll, every choice of dice to roll
// again, every entry, through the rules' own functions. It knows nothing of the strategy's
// tables; only the rules are shared.
class ReferenceExpectimax
{
public:
    // The expected final Grand total of a seat between turns, played as well as can be.
    double expectedGrand(const SeatPosition& seat);

private:
    struct Turn;
    double playTurn(const SeatPosition& seat);

    std::map<std::vector<int>, double> m_positions;
};

} // namespace tumbo::test
