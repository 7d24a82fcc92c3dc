// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Model.h"
#include "StateSpace.h"

#include <array>

namespace tumbo::strategy {

class ValueTable;

// What the rest of a game can still add from the positions of a group: never less than
// nothing (the final score holds what the column already holds, unless some entry takes
// points away), never more than the best entry of every row still free. A table value
// outside these is not a value any game has.
class ValueLimits
{
public:
    explicit ValueLimits(const Model& model);

    struct Range
    {
        double least = 0;
        double most = 0;
    };
    Range of(int group) const;

    // Whether every value of the table is a number within its group's range.
    bool hold(const StateSpace& space, const ValueTable& table) const;

private:
    struct Gains
    {
        int least = 0;
        int most = 0;
    };
    void widen(Gains& gains, int gain);

    std::array<Gains, FaceCount> m_upper{};
    std::array<Gains, LowerEntryCount> m_lower{};
};

} // namespace tumbo::strategy
