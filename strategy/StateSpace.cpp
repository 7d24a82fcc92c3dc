// SPDX-License-Identifier: GPL-3.0-or-later
#include "StateSpace.h"

#include "Rules.h"

#include <bit>

namespace tumbo::strategy {

StateSpace::StateSpace(const UpperSpace& upper) : m_upper(upper)
{
    m_offset.reserve(GroupCount + 1);
    std::size_t total = 0;
    for (int group = 0; group < GroupCount; ++group) {
        m_offset.push_back(total);
        total += static_cast<std::size_t>(laneCount(group));
    }
    m_offset.push_back(total);
}

int StateSpace::groupId(const GroupKey& key)
{
    return ((key.combo() * LowerMaskCount + key.lowerUsed) * TumboStateCount +
            static_cast<int>(key.tumbo)) *
               (DumpersPerGame + 1) +
           key.dumpersLeft;
}

GroupKey StateSpace::groupKey(int group)
{
    GroupKey key;
    key.dumpersLeft = group % (DumpersPerGame + 1);
    group /= DumpersPerGame + 1;
    key.tumbo = static_cast<TumboState>(group % TumboStateCount);
    group /= TumboStateCount;
    key.lowerUsed = group % LowerMaskCount;
    group /= LowerMaskCount;
    key.doublerUsed = (group & 1) != 0;
    key.upperMask = group / 2;
    return key;
}

int StateSpace::turnsLeft(const GroupKey& key)
{
    return std::popcount(static_cast<unsigned>(FullUpperMask & ~key.upperMask)) +
           std::popcount(static_cast<unsigned>((LowerMaskCount - 1) & ~key.lowerUsed)) +
           (key.tumbo == TumboState::Free ? 1 : 0) + key.dumpersLeft;
}

std::optional<StateRef> StateSpace::locate(const SeatPosition& seat) const
{
    GroupKey key;
    for (int face = 1; face <= FaceCount; ++face)
        key.upperMask |= seat.entered[face] ? 1 << (face - 1) : 0;
    for (int bit = 0; bit < CategoryLowerRows; ++bit)
        key.lowerUsed |= seat.entered[LowerEntryRows[bit]] ? 1 << bit : 0;
    key.tumbo = tumboStateOf(seat);
    key.doublerUsed = seat.doublerUsed;
    if (seat.dumpersLeft > DumpersPerGame)
        return std::nullopt;
    key.dumpersLeft = seat.dumpersLeft;
    const int lane = m_upper.laneOf(seat);
    if (lane < 0)
        return std::nullopt;
    const int group = groupId(key);
    return StateRef{group, lane, offset(group) + static_cast<std::size_t>(lane)};
}

SeatPosition StateSpace::representative(int group, int lane) const
{
    const GroupKey key = groupKey(group);
    SeatPosition seat = m_upper.witness(key.combo(), lane);
    for (int bit = 0; bit < CategoryLowerRows; ++bit)
        seat.entered[LowerEntryRows[bit]] = (key.lowerUsed >> bit & 1) != 0;
    seat.dumpersLeft = static_cast<std::uint8_t>(key.dumpersLeft);
    setTumboState(seat, key.tumbo);
    return seat;
}

} // namespace tumbo::strategy
