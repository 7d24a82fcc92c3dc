// SPDX-License-Identifier: GPL-3.0-or-later
#include "Coach.h"

#include "CategoryRules.h"
#include "Rules.h"

#include <algorithm>
#include <cassert>

namespace tumbo::strategy {

namespace {

// Turns dice as they lie into the set numbers that the solver's results are looked up by, and
// those results into sorted choices. startTurn locates the seat and has the evaluator work out the
// turn; the const questions then only read, and assert that startTurn succeeded. Worths from the
// table and the solver count points still to come, so the seat's present Grand total is added to
// each to give a final total.
bool sameColour(const DieValues& colours, const OneBased<bool, DieCount>& among)
{
    int first = 0;
    for (int die = 1; die <= DieCount; ++die) {
        if (!among[die])
            continue;
        if (first == 0)
            first = colours[die];
        else if (colours[die] != first)
            return false;
    }
    // No marked die, or just one, counts as one colour.
    return true;
}

int scoringHandOf(const ValueSets& values, const DieValues& dice, const DieValues& colours)
{
    FaceCounts counts{};
    for (int die = 1; die <= DieCount; ++die)
        ++counts[dice[die]];
    OneBased<bool, DieCount> all;
    all.fill(true);
    return EntryModel::scoringHand(values.indexOf(counts), sameColour(colours, all));
}

} // namespace

// The model and the table are held by reference and must outlive the coach. m_solver has to stay
// declared before m_evaluator, which is built from it.
Coach::Coach(const Model& model, const ValueTable& table)
    : m_model(model), m_table(table), m_solver(model.values(), model.colourSets()),
      m_evaluator(model.space(), model.entries(), m_solver)
{
}

// Reads the table directly, so it needs no startTurn and leaves the turn under way untouched.
std::optional<double> Coach::expectedFinal(const SeatPosition& seat) const
{
    const std::optional<StateRef> where = m_model.space().locate(seat);
    if (!where)
        return std::nullopt;
    return columnTotals(seat.scores).grand + m_table.value(*where);
}

bool Coach::startTurn(const SeatPosition& seat)
{
    const std::optional<StateRef> where = m_model.space().locate(seat);
    // Set before the early return, so a refused seat also ends the questions about the turn before
    // it.
    m_started = where && !columnComplete(seat);
    if (!m_started)
        return false;
    m_grand = columnTotals(seat.scores).grand;
    m_evaluator.evaluateChoices(where->group, where->lane, m_table);
    return true;
}

std::vector<EntryChoice> Coach::entryChoices(const DieValues& dice, const DieValues& colours) const
{
    assert(m_started);
    DieValues sorted = dice;
    // The colours are not sorted along: scoringHandOf counts the values and asks only whether all
    // five colours agree, so which colour belongs to which value does not matter.
    sortDiceDescending(sorted);
    std::vector<EntryChoice> choices;
    for (const GroupEvaluator::Entry& e :
         m_evaluator.entries(scoringHandOf(m_model.values(), sorted, colours)))
        choices.push_back({e.row, e.doubled, e.points, m_grand + e.worth});
    std::stable_sort(choices.begin(), choices.end(),
                     [](const EntryChoice& a, const EntryChoice& b) {
                         return a.expectedFinal > b.expectedFinal;
                     });
    return choices;
}

std::pair<double, int> Coach::keptWorth(const DieValues& dice, const DieValues& colours,
                                        int rollsLeft, const OneBased<bool, DieCount>& reroll) const
{
    const ValueSets& values = m_model.values();
    const TurnSolver& solver = m_evaluator.solver();
    OneBased<bool, DieCount> kept;
    FaceCounts keptValues{};
    ColouredCounts keptColoured{};
    for (int die = 1; die <= DieCount; ++die) {
        kept[die] = !reroll[die];
        if (kept[die]) {
            ++keptValues[dice[die]];
            ++keptColoured[static_cast<std::size_t>(colouredFace(dice[die], colours[die] == Pink))];
        }
    }
    // With two rolls to come the kept colours matter die by die if the solver tracks colours;
    // otherwise the values alone name the set.
    if (rollsLeft >= 2) {
        const int set = solver.colours() ? m_model.colourSets().indexOf(keptColoured)
                                         : values.indexOf(keptValues);
        return {solver.keepAfterFirstRoll(set).lane[0], set};
    }
    // The next roll is the last, so all that counts of the kept colours is whether they still
    // agree. The flag goes in the lowest bit of the number: set 7 gives 14 for mixed colours and
    // 15 for one colour.
    const bool oneColour = sameColour(colours, kept) && solver.colours();
    const int set = values.indexOf(keptValues);
    return {solver.keepAfterSecondRoll(set, oneColour).lane[0], set * 2 + (oneColour ? 1 : 0)};
}

double Coach::keepWorth(const DieValues& dice, const DieValues& colours, int rollsLeft,
                        const OneBased<bool, DieCount>& reroll) const
{
    assert(m_started);
    // Rolling nothing means entering, so the worth comes from the best entry and not from a keep,
    // whatever rollsLeft says.
    if (std::find(reroll.begin(), reroll.end(), true) == reroll.end())
        return entryChoices(dice, colours).front().expectedFinal;
    return m_grand + keptWorth(dice, colours, rollsLeft, reroll).first;
}

std::vector<KeepChoice> Coach::keepChoices(const DieValues& dice, const DieValues& colours,
                                           int rollsLeft) const
{
    assert(m_started);
    std::vector<KeepChoice> choices;
    std::vector<int> seen;
    // Rolling none: the dice are entered now.
    choices.push_back({{}, entryChoices(dice, colours).front().expectedFinal});
    // Each number from 1 to 31 is a choice of dice, bit 0 standing for die 1: 5 is binary 101 and
    // rolls dice 1 and 3. 0 is left out because entering now is already in the list.
    for (int rolled = 1; rolled < 1 << DieCount; ++rolled) {
        KeepChoice choice;
        for (int die = 1; die <= DieCount; ++die)
            choice.reroll[die] = (rolled >> (die - 1) & 1) != 0;
        const auto [worth, kept] = keptWorth(dice, colours, rollsLeft, choice.reroll);
        // Dice of the same face and colour are the same choice; the first order found stands.
        if (std::find(seen.begin(), seen.end(), kept) != seen.end())
            continue;
        seen.push_back(kept);
        choice.expectedFinal = m_grand + worth;
        choices.push_back(choice);
    }
    // Being stable, the sort leaves entering now ahead of any reroll of equal worth, as it was
    // added first.
    std::stable_sort(choices.begin(), choices.end(), [](const KeepChoice& a, const KeepChoice& b) {
        return a.expectedFinal > b.expectedFinal;
    });
    return choices;
}

} // namespace tumbo::strategy
