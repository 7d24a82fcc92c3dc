// SPDX-License-Identifier: GPL-3.0-or-later
#include "ValueLimits.h"

#include "ValueTable.h"

#include <algorithm>
#include <cmath>

namespace tumbo::strategy {

namespace {

// A value is kept to half a step of 1/65536 point, its group's base rounded down to a float.
constexpr double Slack = 1.0 / 256;

} // namespace

void ValueLimits::widen(Gains& gains, int gain)
{
    gains.least = std::min(gains.least, gain);
    gains.most = std::max(gains.most, gain);
}

ValueLimits::ValueLimits(const Model& model)
{
    const EntryModel& entries = model.entries();
    const UpperSpace& upper = model.upper();
    for (int combo = 0; combo < UpperComboCount; ++combo) {
        for (int lane = 0; lane < upper.laneCount(combo); ++lane) {
            const UpperKey& key = upper.key(combo, lane);
            for (int face = 1; face <= FaceCount; ++face) {
                if ((key.mask >> (face - 1) & 1) != 0)
                    continue;
                for (int cls = 0; cls < entries.upperClassCount(face); ++cls) {
                    for (int doubled = 0; doubled < ((combo & 1) != 0 ? 1 : 2); ++doubled) {
                        for (int tumbo = 0; tumbo < TumboStateCount; ++tumbo)
                            widen(m_upper[static_cast<std::size_t>(face - 1)],
                                  upper
                                      .entry(combo, lane, face, cls, doubled != 0,
                                             static_cast<TumboState>(tumbo))
                                      .gain);
                    }
                }
            }
        }
    }
    for (int lower = 0; lower < LowerEntryCount; ++lower) {
        for (int tumbo = 0; tumbo < TumboStateCount; ++tumbo) {
            for (int doubled = 0; doubled < 2; ++doubled) {
                for (int hand = 0; hand < EntryModel::ScoringHandCount; ++hand)
                    widen(m_lower[static_cast<std::size_t>(lower)],
                          entries
                              .lowerEntry(static_cast<TumboState>(tumbo), lower, doubled != 0, hand)
                              .gain);
            }
        }
    }
}

ValueLimits::Range ValueLimits::of(int group) const
{
    const GroupKey key = StateSpace::groupKey(group);
    Range range;
    const auto add = [&range](const Gains& gains, int times) {
        range.least += static_cast<double>(gains.least) * times;
        range.most += static_cast<double>(gains.most) * times;
    };
    for (int face = 1; face <= FaceCount; ++face) {
        if (key.upperFree(face))
            add(m_upper[static_cast<std::size_t>(face - 1)], 1);
    }
    for (int lower = 0; lower < LowerEntryCount; ++lower) {
        if (key.lowerFree(lower))
            add(m_lower[static_cast<std::size_t>(lower)],
                lower == LowerDumper ? key.dumpersLeft : 1);
    }
    return range;
}

bool ValueLimits::hold(const StateSpace& space, const ValueTable& table) const
{
    for (int group = 0; group < StateSpace::GroupCount; ++group) {
        const Range range = of(group);
        const std::size_t first = space.offset(group);
        const std::size_t end = first + static_cast<std::size_t>(space.laneCount(group));
        for (std::size_t index = first; index < end; ++index) {
            const double value = table.value(group, index);
            // Written so that a value that is not a number fails too.
            if (!(value >= range.least - Slack && value <= range.most + Slack))
                return false;
        }
    }
    return true;
}

} // namespace tumbo::strategy
