// SPDX-License-Identifier: GPL-3.0-or-later
#include "BestPolicy.h"

#include <cassert>

namespace tumbo::strategy {

void BestPolicy::startTurn(const SeatPosition& seat)
{
    // Every column a game reaches is in the table.
    [[maybe_unused]] const bool started = m_coach.startTurn(seat);
    assert(started);
}

Reroll BestPolicy::reroll(const DieValues& dice, const DieValues& colours, int rollsLeft)
{
    return m_coach.keepChoices(dice, colours, rollsLeft).front().reroll;
}

ChosenEntry BestPolicy::entry(const DieValues& dice, const DieValues& colours)
{
    const EntryChoice best = m_coach.entryChoices(dice, colours).front();
    return {best.row, best.doubled};
}

} // namespace tumbo::strategy
