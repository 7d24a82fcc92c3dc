// SPDX-License-Identifier: GPL-3.0-or-later
#include "TurnPlan.h"

#include <algorithm>
#include <cassert>

namespace tumbo::strategy {

namespace {

// From the worth of every hand, the worth of every smaller set: the average over the face of
// one more die, down to the empty set.
void averageDown(const ColourSets& sets, std::vector<double>& worth)
{
    for (int set = sets.firstHand() - 1; set >= 0; --set) {
        double sum = 0;
        for (int face = 0; face < ColouredFaceCount; ++face)
            sum += worth[static_cast<std::size_t>(sets.withDie(set, face))];
        worth[static_cast<std::size_t>(set)] = sum / ColouredFaceCount;
    }
}

// The best of every set's subsets, built up from the empty set.
void bestOfSubsets(const ColourSets& sets, const std::vector<double>& worth,
                   std::vector<double>& best)
{
    for (int set = 0; set < sets.count(); ++set) {
        double most = worth[static_cast<std::size_t>(set)];
        for (const int* smaller = sets.smallerBegin(set); smaller != sets.smallerEnd(set);
             ++smaller)
            most = std::max(most, best[static_cast<std::size_t>(*smaller)]);
        best[static_cast<std::size_t>(set)] = most;
    }
}

} // namespace

TurnPlan::TurnPlan(const ColourSets& sets)
    : m_sets(sets), m_keepOne(static_cast<std::size_t>(sets.count())), m_keepTwo(m_keepOne.size()),
      m_bestOne(m_keepOne.size()), m_bestTwo(m_keepOne.size())
{
}

void TurnPlan::solve(const std::vector<double>& handWorth)
{
    const int first = m_sets.firstHand();
    assert(static_cast<int>(handWorth.size()) == m_sets.count() - first);
    m_hand = handWorth;
    std::copy(handWorth.begin(), handWorth.end(), m_keepOne.begin() + first);
    averageDown(m_sets, m_keepOne);
    bestOfSubsets(m_sets, m_keepOne, m_bestOne);
    std::copy(m_bestOne.begin() + first, m_bestOne.end(), m_keepTwo.begin() + first);
    averageDown(m_sets, m_keepTwo);
    bestOfSubsets(m_sets, m_keepTwo, m_bestTwo);
    std::vector<double> turn(m_keepOne.size());
    std::copy(m_bestTwo.begin() + first, m_bestTwo.end(), turn.begin() + first);
    averageDown(m_sets, turn);
    m_turnWorth = turn[0];
}

double TurnPlan::worthOf(const DieValues& dice, const DieValues& colours, const Reroll& reroll,
                         int rollsLeft) const
{
    assert(rollsLeft == 1 || rollsLeft == 2);
    ColouredCounts kept{};
    for (int die = 1; die <= DieCount; ++die) {
        if (!reroll[die])
            ++kept[static_cast<std::size_t>(colouredFace(dice[die], colours[die] == Pink))];
    }
    const int set = m_sets.indexOf(kept);
    if (m_sets.size(set) == DieCount)
        return m_hand[static_cast<std::size_t>(set - m_sets.firstHand())];
    return (rollsLeft == 2 ? m_keepTwo : m_keepOne)[static_cast<std::size_t>(set)];
}

Reroll TurnPlan::bestReroll(const DieValues& dice, const DieValues& colours, int rollsLeft) const
{
    Reroll best;
    double bestWorth = worthOf(dice, colours, best, rollsLeft);
    int fewest = 0;
    for (int rolled = 1; rolled < 1 << DieCount; ++rolled) {
        Reroll again;
        int count = 0;
        for (int die = 1; die <= DieCount; ++die) {
            again[die] = (rolled >> (die - 1) & 1) != 0;
            count += again[die] ? 1 : 0;
        }
        const double worth = worthOf(dice, colours, again, rollsLeft);
        if (worth > bestWorth || (worth == bestWorth && count < fewest)) {
            best = again;
            bestWorth = worth;
            fewest = count;
        }
    }
    return best;
}

} // namespace tumbo::strategy
