// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EntryModel.h"
#include "UpperSpace.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tumbo::strategy {

// Bits 0..4: Three of a kind, Four of a kind, Full house, Flush, Straight used.
inline constexpr int LowerMaskCount = 32;
inline constexpr int CategoryLowerRows = 5;

// The positions of a seat that share everything but their upper key: which rows are free,
// the Tumbo cell, the dumpers and the doubler. They are solved together, one lane each.
struct GroupKey
{
    int upperMask = 0;
    bool doublerUsed = false;
    int lowerUsed = 0;
    TumboState tumbo = TumboState::Free;
    int dumpersLeft = DumpersPerGame;

    int combo() const { return upperCombo(upperMask, doublerUsed); }
    bool upperFree(int face) const { return (upperMask >> (face - 1) & 1) == 0; }
    // lowerRow indexes LowerEntryRows.
    bool lowerFree(int lowerRow) const
    {
        if (lowerRow == LowerTumbo)
            return tumbo == TumboState::Free;
        if (lowerRow == LowerDumper)
            return dumpersLeft > 0;
        return (lowerUsed >> lowerRow & 1) == 0;
    }
    // The group an entry in a lower row leads to, with the Tumbo cell as the entry left it.
    GroupKey afterLowerEntry(int lowerRow, bool doubled, TumboState after) const
    {
        GroupKey next = *this;
        if (lowerRow == LowerDumper)
            --next.dumpersLeft;
        else if (lowerRow != LowerTumbo)
            next.lowerUsed |= 1 << lowerRow;
        next.tumbo = after;
        next.doublerUsed = doublerUsed || doubled;
        return next;
    }
    bool operator==(const GroupKey&) const = default;
};

// Where a position lies: its group, its lane, and its place in a table of all positions.
struct StateRef
{
    int group = 0;
    int lane = 0;
    std::size_t index = 0;
};

// Every position between turns of one seat: every group with every upper key it can hold.
class StateSpace
{
public:
    static constexpr int GroupCount =
        UpperComboCount * LowerMaskCount * TumboStateCount * (DumpersPerGame + 1);

    explicit StateSpace(const UpperSpace& upper);

    const UpperSpace& upper() const { return m_upper; }
    static int groupId(const GroupKey& key);
    static GroupKey groupKey(int group);
    int laneCount(int group) const { return m_upper.laneCount(groupKey(group).combo()); }
    std::size_t offset(int group) const { return m_offset[static_cast<std::size_t>(group)]; }
    std::size_t stateCount() const { return m_offset.back(); }
    // Turns the seat still plays: one per free category and dumper left.
    static int turnsLeft(const GroupKey& key);

    std::optional<StateRef> locate(const SeatPosition& seat) const;
    // The position with the fewest numbers that has this group and lane.
    SeatPosition representative(int group, int lane) const;

private:
    const UpperSpace& m_upper;
    std::vector<std::size_t> m_offset;
};

} // namespace tumbo::strategy
