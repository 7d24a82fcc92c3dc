// SPDX-License-Identifier: GPL-3.0-or-later
#include "ValueTable.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstring>
#include <limits>

namespace tumbo::strategy {

namespace {

static_assert(std::endian::native == std::endian::little,
              "the table is stored as the processor holds it");
static_assert(sizeof(float) == 4);

} // namespace

// One float per group comes first, then three bytes per position.
std::size_t ValueTable::byteCount(const StateSpace& space)
{
    return BasesBytes + space.stateCount() * OffsetBytes;
}

// The positions of a group must lie side by side in values, from the group's offset on, and no
// group may be empty, since its least value becomes its base.
ValueTable ValueTable::fromValues(const StateSpace& space, const std::vector<double>& values)
{
    assert(values.size() == space.stateCount());
    ValueTable table;
    table.m_bytes.assign(byteCount(space), '\0');
    char* bases = table.m_bytes.data();
    unsigned char* offsets = reinterpret_cast<unsigned char*>(table.m_bytes.data()) + BasesBytes;
    for (int group = 0; group < StateSpace::GroupCount; ++group) {
        const std::size_t first = space.offset(group);
        const std::size_t end = first + static_cast<std::size_t>(space.laneCount(group));
        const double least = *std::min_element(values.begin() + static_cast<std::ptrdiff_t>(first),
                                               values.begin() + static_cast<std::ptrdiff_t>(end));
        float base = static_cast<float>(least);
        // The cast to float can round up past the least value, whose offset would then be
        // negative. The next float down keeps every offset at zero or above.
        if (base > least)
            base = std::nextafter(base, -std::numeric_limits<float>::infinity());
        std::memcpy(bases + static_cast<std::size_t>(group) * sizeof(float), &base, sizeof base);
        for (std::size_t i = first; i < end; ++i) {
            // Rounding to the nearest step keeps the error within half a step. A value 0.5 above
            // the base is stored as 32768.
            const double steps = std::round((values[i] - base) / Step);
            assert(steps >= 0 && steps < (1 << 24));
            const auto s = static_cast<std::uint32_t>(steps);
            unsigned char* at = offsets + i * OffsetBytes;
            // The low byte goes first, as value() puts them together again: 32768 becomes 0, 128,
            // 0.
            at[0] = static_cast<unsigned char>(s);
            at[1] = static_cast<unsigned char>(s >> 8);
            at[2] = static_cast<unsigned char>(s >> 16);
        }
    }
    table.readBases();
    return table;
}

// Bytes before start stay in the string, and m_start makes the readers skip them.
ValueTable ValueTable::fromBytes(const StateSpace& space, std::string bytes, std::size_t start)
{
    assert(bytes.size() == start + byteCount(space));
    (void)space;
    ValueTable table;
    table.m_bytes = std::move(bytes);
    table.m_start = start;
    table.readBases();
    return table;
}

// The bases are copied out as floats because start may leave them unaligned in the string. It must
// run after m_bytes and m_start are set, as value() reads m_bases.
void ValueTable::readBases()
{
    m_bases.resize(StateSpace::GroupCount);
    std::memcpy(m_bases.data(), m_bytes.data() + m_start, BasesBytes);
}

// Each index counts through the whole space, not within its group.
void ValueTable::gather(const int* groups, const std::size_t* indices, int count, double* out) const
{
    for (int i = 0; i < count; ++i)
        out[i] = value(groups[i], indices[i]);
}

} // namespace tumbo::strategy
