// SPDX-License-Identifier: GPL-3.0-or-later
#include "UpperSpace.h"

#include "Processors.h"
#include "Rules.h"

#include <algorithm>
#include <cassert>
#include <deque>

namespace tumbo::strategy {

namespace {

int keySlot(const UpperKey& key)
{
    return key.toward * 2 + (key.parOpen ? 1 : 0);
}
constexpr int KeySlots = (UpperSettled + 1) * 2;

int maskOf(const SeatPosition& seat)
{
    int mask = 0;
    for (int face = 1; face <= FaceCount; ++face)
        mask |= seat.entered[face] ? 1 << (face - 1) : 0;
    return mask;
}

// Only the upper rows and the doubler of a seat.
SeatPosition upperPart(const SeatPosition& seat)
{
    SeatPosition part;
    for (int face = 1; face <= FaceCount; ++face) {
        part.scores[face] = seat.scores[face];
        part.entered[face] = seat.entered[face];
    }
    part.doublerUsed = seat.doublerUsed;
    applyTotals(part);
    return part;
}

} // namespace

UpperSpace::UpperSpace(const EntryModel& model) : m_model(model)
{
    m_classes = model.maxUpperClassCount();
    discover();
    probeEntries();
}

UpperKey UpperSpace::keyOf(const SeatPosition& seat) const
{
    UpperKey key;
    key.mask = static_cast<std::uint8_t>(maskOf(seat));
    if (key.mask == FullUpperMask) {
        key.toward = UpperSettled;
        return key;
    }
    // The best the free rows can still bring: every one at its most, and while the doubler is
    // unused, one of them doubled.
    ByRow<std::int32_t> best = seat.scores;
    for (int face = 1; face <= FaceCount; ++face) {
        if (!seat.entered[face])
            best[face] = m_model.bestUpperValue(face, false);
    }
    const ColumnTotals bestTotals = columnTotals(best);
    key.parOpen = bestTotals.parReached;
    int doubling = 0;
    if (!seat.doublerUsed) {
        for (int face = 1; face <= FaceCount; ++face) {
            if (!seat.entered[face]) {
                doubling = std::max(doubling, m_model.bestUpperValue(face, true) -
                                                  m_model.bestUpperValue(face, false));
            }
        }
    }
    const int bestUpper = bestTotals.upper + doubling;
    const int upper = columnTotals(seat.scores).upper;
    const bool settled = upper >= UpperBonusThreshold || bestUpper < UpperBonusThreshold;
    key.toward = static_cast<std::uint8_t>(settled ? UpperSettled : upper);
    return key;
}

int UpperSpace::laneOf(int combo, const UpperKey& key) const
{
    return m_laneByKey[ci(combo)][static_cast<std::size_t>(keySlot(key))];
}

int UpperSpace::laneOf(const SeatPosition& seat) const
{
    return laneOf(upperCombo(maskOf(seat), seat.doublerUsed), keyOf(seat));
}

// Every key that legal play reaches from an empty column, each with the first position found
// that has it.
void UpperSpace::discover()
{
    std::vector<std::vector<std::pair<UpperKey, SeatPosition>>> found(UpperComboCount);
    std::vector<std::vector<bool>> seen(UpperComboCount, std::vector<bool>(KeySlots, false));
    std::deque<SeatPosition> queue;
    // Positions here hold nothing but their upper rows and the doubler.
    const auto reach = [&](const SeatPosition& seat) {
        const UpperKey key = keyOf(seat);
        const int combo = upperCombo(key.mask, seat.doublerUsed);
        auto&& slot = seen[ci(combo)][static_cast<std::size_t>(keySlot(key))];
        if (slot)
            return;
        slot = true;
        found[ci(combo)].emplace_back(key, upperPart(seat));
        queue.push_back(seat);
    };
    reach(SeatPosition{});
    while (!queue.empty()) {
        const SeatPosition seat = queue.front();
        queue.pop_front();
        if (!seat.doublerUsed) {
            SeatPosition spent = seat;
            spent.doublerUsed = true;
            reach(spent);
        }
        // What an entry writes into its row depends on the hand alone; probeEntries() asks
        // the rules again for every position found, and checks it.
        for (int face = 1; face <= FaceCount; ++face) {
            if (seat.entered[face])
                continue;
            for (int doubled = 0; doubled < (seat.doublerUsed ? 1 : 2); ++doubled) {
                SeatPosition after = seat;
                after.entered[face] = true;
                after.doublerUsed = seat.doublerUsed || doubled != 0;
                int last = -1;
                for (int cls = 0; cls < m_model.upperClassCount(face); ++cls) {
                    after.scores[face] = m_model.upperValue(face, cls, doubled != 0);
                    if (after.scores[face] != last)
                        reach(after);
                    last = after.scores[face];
                }
            }
        }
    }

    m_lanes.resize(UpperComboCount);
    m_witness.resize(UpperComboCount);
    m_laneByKey.assign(UpperComboCount, std::vector<int>(KeySlots, -1));
    for (int combo = 0; combo < UpperComboCount; ++combo) {
        auto& list = found[ci(combo)];
        std::sort(list.begin(), list.end(),
                  [](const auto& a, const auto& b) { return keySlot(a.first) < keySlot(b.first); });
        for (const auto& [key, seat] : list) {
            m_laneByKey[ci(combo)][static_cast<std::size_t>(keySlot(key))] =
                static_cast<int>(m_lanes[ci(combo)].size());
            m_lanes[ci(combo)].push_back(key);
            m_witness[ci(combo)].push_back(seat);
        }
        m_maxLanes = std::max(m_maxLanes, laneCount(combo));
    }

    m_doublerSpent.resize(UpperComboCount);
    for (int combo = 0; combo < UpperComboCount; ++combo) {
        for (const SeatPosition& seat : m_witness[ci(combo)]) {
            SeatPosition spent = seat;
            spent.doublerUsed = true;
            m_doublerSpent[ci(combo)].push_back(laneOf(spent));
        }
    }
}

namespace {

bool sameUpperPart(const SeatPosition& a, const SeatPosition& b)
{
    for (int face = 1; face <= FaceCount; ++face) {
        if (a.scores[face] != b.scores[face] || a.entered[face] != b.entered[face])
            return false;
    }
    return a.doublerUsed == b.doublerUsed;
}

} // namespace

// The Tumbo cell changes what an entry adds, seldom where the upper section goes: the lane of
// the first state's outcome serves the others when their upper rows came out the same.
void UpperSpace::probeEntries()
{
    const std::size_t perLane =
        static_cast<std::size_t>(FaceCount * m_classes * 2 * TumboStateCount);
    std::size_t total = 0;
    for (int combo = 0; combo < UpperComboCount; ++combo) {
        m_entryStart.push_back(total);
        total += perLane * static_cast<std::size_t>(laneCount(combo));
    }
    m_entries.resize(total);

    runInParallel(UpperComboCount, availableProcessors(), [this](int combo) {
        const bool doublerUsed = (combo & 1) != 0;
        for (int lane = 0; lane < laneCount(combo); ++lane) {
            SeatPosition seats[TumboStateCount];
            for (int tumbo = 0; tumbo < TumboStateCount; ++tumbo) {
                seats[tumbo] = witness(combo, lane);
                setTumboState(seats[tumbo], static_cast<TumboState>(tumbo));
            }
            for (int face = 1; face <= FaceCount; ++face) {
                if (seats[0].entered[face])
                    continue;
                for (int cls = 0; cls < m_model.upperClassCount(face); ++cls) {
                    const int hand = m_model.upperClassHand(face, cls);
                    const DieValues colours = EntryModel::colours(hand);
                    for (int doubled = 0; doubled < (doublerUsed ? 1 : 2); ++doubled) {
                        SeatPosition first;
                        int firstLane = -1;
                        for (int tumbo = 0; tumbo < TumboStateCount; ++tumbo) {
                            const SeatPosition& seat = seats[tumbo];
                            const SeatPosition after =
                                enterScore(seat, rowFromCode(face), m_model.dice(hand), colours,
                                           doubled != 0)
                                    .after;
                            int nextLane = firstLane;
                            if (firstLane < 0 || !sameUpperPart(after, first)) {
                                nextLane = laneOf(after);
                                if (firstLane < 0) {
                                    first = after;
                                    firstLane = nextLane;
                                }
                            }
                            assert(nextLane >= 0);
                            assert(after.scores[face] ==
                                   m_model.upperValue(face, cls, doubled != 0));
                            UpperEntry& e =
                                m_entries[entryIndex(combo, lane, face, cls, doubled != 0,
                                                     static_cast<TumboState>(tumbo))];
                            e.gain = static_cast<std::int16_t>(after.scores[BoardRow::Grand] -
                                                               seat.scores[BoardRow::Grand]);
                            e.lane = static_cast<std::uint8_t>(nextLane);
                            e.tumboAfter = tumboStateOf(after);
                        }
                    }
                }
            }
        }
    });
}

} // namespace tumbo::strategy
