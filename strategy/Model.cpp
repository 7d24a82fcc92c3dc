// SPDX-License-Identifier: GPL-3.0-or-later
#include "Model.h"

#include "Checksum.h"

namespace tumbo::strategy {

Model::Model() : m_colourSets(m_values), m_entries(m_values), m_upper(m_entries), m_space(m_upper)
{
    Checksum sum;
    for (int row = 1; row <= RowCount; ++row) {
        if (!isClickable(rowFromCode(row)))
            continue;
        for (int hand = 0; hand < EntryModel::ScoringHandCount; ++hand)
            sum.add(m_entries.rowValue(rowFromCode(row), hand));
    }
    for (int tumbo = 0; tumbo < TumboStateCount; ++tumbo) {
        for (int lower = 0; lower < LowerEntryCount; ++lower) {
            for (int doubled = 0; doubled < 2; ++doubled) {
                for (int hand = 0; hand < EntryModel::ScoringHandCount; ++hand) {
                    const auto& e = m_entries.lowerEntry(static_cast<TumboState>(tumbo), lower,
                                                         doubled != 0, hand);
                    sum.add(e.gain * TumboStateCount + static_cast<int>(e.tumboAfter));
                }
            }
        }
    }
    for (int combo = 0; combo < UpperComboCount; ++combo) {
        for (int lane = 0; lane < m_upper.laneCount(combo); ++lane) {
            const UpperKey& key = m_upper.key(combo, lane);
            sum.add((key.mask * 64 + key.toward) * 2 + (key.parOpen ? 1 : 0));
            for (int face = 1; face <= FaceCount; ++face) {
                if ((key.mask >> (face - 1) & 1) != 0)
                    continue;
                for (int cls = 0; cls < m_entries.upperClassCount(face); ++cls) {
                    for (int doubled = 0; doubled < ((combo & 1) != 0 ? 1 : 2); ++doubled) {
                        for (int tumbo = 0; tumbo < TumboStateCount; ++tumbo) {
                            const auto& e = m_upper.entry(combo, lane, face, cls, doubled != 0,
                                                          static_cast<TumboState>(tumbo));
                            sum.add((e.gain * 256 + e.lane) * TumboStateCount +
                                    static_cast<int>(e.tumboAfter));
                        }
                    }
                }
            }
        }
    }
    sum.add(DumpersPerGame);
    sum.add(static_cast<std::int64_t>(m_space.stateCount()));
    m_fingerprint = sum.value();
}

} // namespace tumbo::strategy
