// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EntryModel.h"
#include "Position.h"

#include <cstdint>
#include <vector>

namespace tumbo::strategy {

// What the rest of a game needs to know of the upper section: which rows are used, how far
// the total is from the 35 points while they can still come, and whether every used row is
// at par. A total that has reached the bonus, or can no longer reach it, is "settled".
inline constexpr int UpperSettled = 63;
inline constexpr int UpperMaskCount = 64;
inline constexpr int FullUpperMask = UpperMaskCount - 1;

struct UpperKey
{
    std::uint8_t mask = 0;   // bit f-1: the row of face f is used
    std::uint8_t toward = 0; // upper total below 63, or UpperSettled
    bool parOpen = false;    // every used row holds par, and some are free

    bool operator==(const UpperKey&) const = default;
};

// An upper key with the doubler's state: the upper section and the doubler together decide
// what the bonus can still become.
inline int upperCombo(int mask, bool doublerUsed)
{
    return mask * 2 + (doublerUsed ? 1 : 0);
}
inline constexpr int UpperComboCount = UpperMaskCount * 2;

// The keys that legal play can reach, numbered within each combo ("lanes"), and what an entry
// in an upper row does to them, asked of the rules.
class UpperSpace
{
public:
    explicit UpperSpace(const EntryModel& model);

    UpperKey keyOf(const SeatPosition& seat) const;
    // The lane of the seat's key in its combo; -1 for a key no game reaches.
    int laneOf(const SeatPosition& seat) const;
    int laneOf(int combo, const UpperKey& key) const;

    int laneCount(int combo) const { return static_cast<int>(m_lanes[ci(combo)].size()); }
    int maxLaneCount() const { return m_maxLanes; }
    const UpperKey& key(int combo, int lane) const { return m_lanes[ci(combo)][li(lane)]; }
    // A position of the upper section with this key: its rows, its doubler, nothing else.
    const SeatPosition& witness(int combo, int lane) const
    {
        return m_witness[ci(combo)][li(lane)];
    }
    // The lane in the combo with the doubler spent, for a doubled entry in a lower row.
    int laneAfterDoubler(int combo, int lane) const { return m_doublerSpent[ci(combo)][li(lane)]; }

    struct UpperEntry
    {
        std::int16_t gain = 0;
        std::uint8_t lane = 0; // in the combo after the entry
        TumboState tumboAfter = TumboState::Free;
    };
    // An entry in the row of face, of a hand of the row's class, doubled or not, with the
    // Tumbo cell in the state given.
    const UpperEntry& entry(int combo, int lane, int face, int upperClass, bool doubled,
                            TumboState tumbo) const
    {
        return m_entries[entryIndex(combo, lane, face, upperClass, doubled, tumbo)];
    }

private:
    static std::size_t ci(int combo) { return static_cast<std::size_t>(combo); }
    static std::size_t li(int lane) { return static_cast<std::size_t>(lane); }
    std::size_t entryIndex(int combo, int lane, int face, int upperClass, bool doubled,
                           TumboState tumbo) const
    {
        return m_entryStart[ci(combo)] +
               static_cast<std::size_t>(
                   (((lane * FaceCount + face - 1) * m_classes + upperClass) * 2 +
                    (doubled ? 1 : 0)) *
                       TumboStateCount +
                   static_cast<int>(tumbo));
    }
    void discover();
    void probeEntries();

    const EntryModel& m_model;
    std::vector<std::vector<UpperKey>> m_lanes;
    std::vector<std::vector<SeatPosition>> m_witness;
    std::vector<std::vector<int>> m_doublerSpent;
    std::vector<std::vector<int>> m_laneByKey;
    std::vector<std::size_t> m_entryStart;
    std::vector<UpperEntry> m_entries;
    int m_classes = 0;
    int m_maxLanes = 0;
};

} // namespace tumbo::strategy
