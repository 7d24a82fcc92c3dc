// SPDX-License-Identifier: GPL-3.0-or-later
#include "DecisionLog.h"

#include "Rules.h"

#include <cassert>

namespace tumbo::strategy {

namespace {

// Works out the choices of play by comparing consecutive snapshots. observe keeps the last one,
// clears the log on a new game, and otherwise has record compare the column of the seat whose turn
// it was. Each pair yields at most one roll or one entry, so snapshots must come in order and
// often enough not to skip any.
int entriesOf(const SeatPosition& seat)
{
    int entries = DumpersPerGame - seat.dumpersLeft;
    for (BoardRow row : CategoryRows)
        entries += seat.entered[row] ? 1 : 0;
    return entries;
}

// A new game empties the columns; play only ever fills them.
bool newGame(const PlaySnapshot& before, const PlaySnapshot& after)
{
    if (after.seatCount != before.seatCount)
        return true;
    for (int seat = 1; seat <= after.seatCount; ++seat) {
        if (entriesOf(after.seats[seat]) < entriesOf(before.seats[seat]))
            return true;
    }
    return false;
}

} // namespace

BoardRow rowEntered(const SeatPosition& before, const SeatPosition& after)
{
    if (after.dumpersLeft < before.dumpersLeft)
        return BoardRow::Dumper;
    std::optional<BoardRow> entered;
    for (BoardRow row : CategoryRows) {
        // A Tumbo is only a provisional answer that any other new row replaces: Ones and Tumbo
        // both new gives Ones, Tumbo alone gives Tumbo.
        if (after.entered[row] && !before.entered[row] && (!entered || *entered == BoardRow::Tumbo))
            entered = row;
    }
    assert(entered);
    return *entered;
}

void DecisionLog::clear()
{
    for (auto& list : m_decisions)
        list.clear();
    m_turns.fill(0);
    m_lastCompleted = 0;
}

void DecisionLog::observe(const PlaySnapshot& now)
{
    // The pair that spans two games is not recorded, since its difference is no one's choice.
    if (m_last && newGame(*m_last, now))
        clear();
    else if (m_last && m_last->currentSeat != 0)
        record(m_last->currentSeat, *m_last, now);
    m_last = now;
}

void DecisionLog::record(int seat, const PlaySnapshot& before, const PlaySnapshot& after)
{
    const SeatPosition& was = before.seats[seat];
    const SeatPosition& is = after.seats[seat];
    Decision decision;
    decision.turn = m_turns[seat] + 1;
    decision.start = was;
    decision.dice = before.dice;
    decision.colours = before.colours;
    decision.rollsLeft = before.rollsLeft;
    if (!(is == was)) {
        // Entering with rolls left was also a choice not to roll, so it logs a Keep with no dice
        // picked and then the Entry, both under the same turn number.
        if (before.rollsLeft > 0)
            m_decisions[seat].push_back(decision);
        decision.kind = Decision::Kind::Entry;
        decision.row = rowEntered(was, is);
        decision.doubled = is.doublerUsed && !was.doublerUsed;
        m_decisions[seat].push_back(decision);
        ++m_turns[seat];
        if (columnComplete(is))
            m_lastCompleted = seat;
    } else if (after.currentSeat == seat && after.rollsLeft < before.rollsLeft) {
        // Reached only when a roll was spent; changing the picks alone logs nothing.
        decision.reroll = before.picked;
        m_decisions[seat].push_back(decision);
    }
}

} // namespace tumbo::strategy
