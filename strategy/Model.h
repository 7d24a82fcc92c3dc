// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ColourSets.h"
#include "EntryModel.h"
#include "StateSpace.h"
#include "UpperSpace.h"
#include "ValueSets.h"

#include <cstdint>

namespace tumbo::strategy {

// Everything the strategy knows of a seat's game, asked of the rules once: the dice sets,
// what entries do, and every position between turns.
class Model
{
public:
    Model();
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    const ValueSets& values() const { return m_values; }
    const ColourSets& colourSets() const { return m_colourSets; }
    const EntryModel& entries() const { return m_entries; }
    const UpperSpace& upper() const { return m_upper; }
    const StateSpace& space() const { return m_space; }
    // A sum of everything the rules told: a table made under other rules has another.
    std::uint64_t rulesFingerprint() const { return m_fingerprint; }

private:
    ValueSets m_values;
    ColourSets m_colourSets;
    EntryModel m_entries;
    UpperSpace m_upper;
    StateSpace m_space;
    std::uint64_t m_fingerprint = 0;
};

} // namespace tumbo::strategy
