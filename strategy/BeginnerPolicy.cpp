// SPDX-License-Identifier: GPL-3.0-or-later
#include "BeginnerPolicy.h"

#include "CategoryRules.h"
#include "Rules.h"

namespace tumbo::strategy {

// Judges dice by trying them: bestNow enters them in each enterable row and compares the Grand
// total before and after, and both reroll and entry act on its answer. startTurn must have stored
// the seat first, since m_seat supplies the free rows and the doubler.
BeginnerPolicy::Scoring BeginnerPolicy::bestNow(const DieValues& dice,
                                                const DieValues& colours) const
{
    DieValues sorted = dice;
    sortDiceDescending(sorted);
    const int before = columnTotals(m_seat.scores).grand;
    Scoring best;
    bool found = false;
    for (BoardRow row : enterableRows(m_seat)) {
        const EntryOutcome outcome = enterScore(m_seat, row, sorted, colours, false);
        const int points = columnTotals(outcome.after.scores).grand - before;
        // Without found, a turn where every row adds 0 would return the default Ones even if that
        // row is taken.
        if (!found || points > best.points) {
            best = {row, points};
            found = true;
        }
    }
    return best;
}

Reroll BeginnerPolicy::reroll(const DieValues& dice, const DieValues& colours,
                              [[maybe_unused]] int rollsLeft)
{
    Reroll again;
    if (bestNow(dice, colours).points >= GoodEnough)
        return again;
    OneBased<int, 6> counts;
    for (std::uint8_t value : dice)
        ++counts[value];
    // Starting at 6 and replacing only on a higher count gives ties to the higher value: 2 2 5 5 1
    // keeps the fives.
    int commonest = 6;
    for (int value = 5; value >= 1; --value) {
        if (counts[value] > counts[commonest])
            commonest = value;
    }
    for (int die = 1; die <= DieCount; ++die)
        again[die] = dice[die] != commonest;
    return again;
}

ChosenEntry BeginnerPolicy::entry(const DieValues& dice, const DieValues& colours)
{
    const Scoring best = bestNow(dice, colours);
    return {best.row, !m_seat.doublerUsed && best.points >= WorthDoubling};
}

} // namespace tumbo::strategy
