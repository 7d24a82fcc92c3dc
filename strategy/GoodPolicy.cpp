// SPDX-License-Identifier: GPL-3.0-or-later
#include "GoodPolicy.h"

#include "CategoryRules.h"
#include "Rules.h"

#include <cmath>
#include <limits>

namespace tumbo::strategy {

namespace {

// Plays a turn by giving every possible final hand the worth of its best entry and letting the
// turn plan work back from there to the rerolls. startTurn() must come first: it stores the seat,
// lists the permitted entries and solves the plan that reroll() then reads. entry() chooses from
// the same list for the dice at the end. Both ways of choosing go through bestEntry() and
// entryWorth(), which keep the results of the current turn for reuse.
DieValues coloursOf(bool oneColour)
{
    DieValues colours;
    colours.fill(Green);
    if (!oneColour)
        colours[DieCount] = Pink;
    return colours;
}

} // namespace

// Found by playing many games: about what each row scores in good play, and more for a dumper
// or the doubler, which rescue a turn that went wrong or make a good one count twice.
GoodPolicy::Worths GoodPolicy::standardWorths()
{
    // Each upper row is set one point below three dice of its face, such as 17 against 18 for the
    // Sixes. The Dumper has no freeRow figure here; dumperLeft stands for it.
    Worths w;
    w.freeRow[BoardRow::Ones] = 2;
    w.freeRow[BoardRow::Twos] = 5;
    w.freeRow[BoardRow::Threes] = 8;
    w.freeRow[BoardRow::Fours] = 11;
    w.freeRow[BoardRow::Fives] = 14;
    w.freeRow[BoardRow::Sixes] = 17;
    w.freeRow[BoardRow::ThreeOfAKind] = 21;
    w.freeRow[BoardRow::FourOfAKind] = 15;
    w.freeRow[BoardRow::FullHouse] = 30;
    w.freeRow[BoardRow::Flush] = 25;
    w.freeRow[BoardRow::Straight] = 35;
    w.freeRow[BoardRow::Tumbo] = 30;
    w.dumperLeft = 30;
    w.doublerLeft = 40;
    w.bonusInReach = 30;
    w.parInReach = 15;
    return w;
}

// values is kept by reference and must outlive the policy. Turn 0 marks an unused slot, which
// never matches because m_turn is raised before the first lookup.
GoodPolicy::GoodPolicy(const ValueSets& values, const ColourSets& sets, Worths worths)
    : m_values(values), m_worths(worths), m_plan(sets),
      m_known(static_cast<std::size_t>((RowCount + 1) * 2 * 2 * (MostInARow + 1))),
      m_knownTurn(m_known.size(), 0)
{
}

double GoodPolicy::worthOf(const SeatPosition& seat) const
{
    const ColumnTotals totals = columnTotals(seat.scores);
    double worth = totals.grand;
    // A complete column keeps nothing for later: the last turn is played for its points alone.
    if (columnComplete(seat))
        return worth;
    for (BoardRow row : CategoryRows) {
        if (!seat.entered[row])
            worth += m_worths.freeRow[row];
    }
    worth += seat.dumpersLeft * m_worths.dumperLeft;
    if (!seat.doublerUsed)
        worth += m_worths.doublerLeft;
    // Ahead of or level with three dice of each face entered so far.
    int pace = 0;
    // Ones at 2 and Sixes at 24 give a pace of -1 + 6 = 5: the upper bonus stays in reach, but par
    // does not, because the Ones fall short. With no upper row entered, both still count as in
    // reach.
    bool parSoFar = true;
    for (int face = 1; face <= 6; ++face) {
        if (!seat.entered[face])
            continue;
        pace += seat.scores[face] - 3 * face;
        parSoFar = parSoFar && seat.scores[face] >= 3 * face;
    }
    if (totals.upper < UpperBonusThreshold && pace >= 0)
        worth += m_worths.bonusInReach;
    if (!totals.parReached && parSoFar)
        worth += m_worths.parInReach;
    return worth;
}

// Expects sorted dice, since comparing the first with the last proves five of a kind only then.
// The score must lie between 0 and 65 or it would run into the next key's slots: row code 3,
// doubled, no five of a kind, score 20 gives ((3 * 2 + 1) * 2 + 0) * 66 + 20 = 944.
double GoodPolicy::entryWorth(BoardRow row, bool doubled, const DieValues& dice,
                              const DieValues& colours)
{
    const int score = valueInRow(row, dice, colours).value;
    const bool fiveOfAKind = dice[1] == dice[DieCount];
    const std::size_t key = static_cast<std::size_t>(
        ((code(row) * 2 + (doubled ? 1 : 0)) * 2 + (fiveOfAKind ? 1 : 0)) * (MostInARow + 1) +
        score);
    if (m_knownTurn[key] != m_turn) {
        m_known[key] = worthOf(enterScore(m_seat, row, dice, colours, doubled).after);
        m_knownTurn[key] = m_turn;
    }
    return m_known[key];
}

GoodPolicy::Best GoodPolicy::bestEntry(const DieValues& dice, const DieValues& colours)
{
    Best best{{}, -std::numeric_limits<double>::infinity()};
    for (const ChosenEntry& option : m_options) {
        const double worth = entryWorth(option.row, option.doubled, dice, colours);
        // On equal worth the earlier option stays, so a plain entry wins over the doubled one in
        // the same row.
        if (worth > best.worth)
            best = {option, worth};
    }
    return best;
}

void GoodPolicy::startTurn(const SeatPosition& seat)
{
    m_seat = seat;
    // A new turn number makes every stored worth stale at once, without clearing the tables.
    ++m_turn;
    m_options.clear();
    for (BoardRow row : enterableRows(seat)) {
        m_options.push_back({row, false});
        if (!seat.doublerUsed)
            m_options.push_back({row, true});
    }
    // A hand's worth depends on its values and on whether it is all of one colour.
    std::vector<double> byValues(2 * ValueSets::Count, std::numeric_limits<double>::quiet_NaN());
    const ColourSets& sets = m_plan.sets();
    std::vector<double> handWorth;
    handWorth.reserve(static_cast<std::size_t>(sets.count() - sets.firstHand()));
    for (int hand = sets.firstHand(); hand < sets.count(); ++hand) {
        const bool oneColour = sets.greenOf(hand) == 0 || sets.pinkOf(hand) == 0;
        const int values = sets.valuesOf(hand);
        double& worth = byValues[static_cast<std::size_t>(values * 2 + (oneColour ? 1 : 0))];
        // NaN means not valued yet. Hands that differ only in which dice are green or pink share
        // one slot, so bestEntry() runs once for them.
        if (std::isnan(worth))
            worth = bestEntry(m_values.sortedDice(values), coloursOf(oneColour)).worth;
        // Worths are added in hand order, so position i belongs to hand firstHand() + i.
        handWorth.push_back(worth);
    }
    m_plan.solve(handWorth);
}

Reroll GoodPolicy::reroll(const DieValues& dice, const DieValues& colours, int rollsLeft)
{
    return m_plan.bestReroll(dice, colours, rollsLeft);
}

ChosenEntry GoodPolicy::entry(const DieValues& dice, const DieValues& colours)
{
    // Only the values are sorted. The colours may stay in their old order, as only being all of
    // one colour matters.
    DieValues sorted = dice;
    sortDiceDescending(sorted);
    return bestEntry(sorted, colours).entry;
}

} // namespace tumbo::strategy
