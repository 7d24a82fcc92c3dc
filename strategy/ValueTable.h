// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GroupEvaluator.h"
#include "StateSpace.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tumbo::strategy {

// The expected rest of the game from every position between turns, as it is stored: per
// group the least of its values, and per position how much more it is, in 24 bits of
// 1/65536 point. A group's values lie within the 60 points the upper bonuses can make.
class ValueTable : public PositionValues
{
public:
    static constexpr double Step = 1.0 / 65536;
    static constexpr int OffsetBytes = 3;

    // The values as the builder made them, one per position of the space.
    static ValueTable fromValues(const StateSpace& space, const std::vector<double>& values);
    // Bytes laid out as bytes() gives them, from start on; the caller has checked their size.
    static ValueTable fromBytes(const StateSpace& space, std::string bytes, std::size_t start = 0);

    double value(int group, std::size_t index) const
    {
        const unsigned char* at = offsets() + index * OffsetBytes;
        const std::uint32_t steps = at[0] | static_cast<std::uint32_t>(at[1]) << 8 |
                                    static_cast<std::uint32_t>(at[2]) << 16;
        return static_cast<double>(m_bases[static_cast<std::size_t>(group)]) + steps * Step;
    }
    double value(const StateRef& where) const { return value(where.group, where.index); }
    void gather(const int* groups, const std::size_t* indices, int count,
                double* out) const override;

    // The group bases as little-endian floats, then the offsets.
    std::string_view bytes() const { return std::string_view(m_bytes).substr(m_start); }
    static std::size_t byteCount(const StateSpace& space);

private:
    static constexpr std::size_t BasesBytes = StateSpace::GroupCount * sizeof(float);

    ValueTable() = default;
    void readBases();
    const unsigned char* offsets() const
    {
        return reinterpret_cast<const unsigned char*>(m_bytes.data()) + m_start + BasesBytes;
    }

    std::string m_bytes;
    std::size_t m_start = 0;
    std::vector<float> m_bases;
};

} // namespace tumbo::strategy
