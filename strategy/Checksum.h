// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

namespace tumbo::strategy {

// A 64-bit sum of bytes or numbers, in which any change shows: not a cipher, a check.
class Checksum
{
public:
    void add(std::string_view bytes);
    void add(std::int64_t number);
    std::uint64_t value() const { return m_state; }

private:
    // Multiplying spreads a bit upwards, the turn brings the high bits down again.
    void mix(std::uint64_t word)
    {
        m_state = std::rotl((m_state ^ word) * 0x9e3779b97f4a7c15ULL, 31);
    }

    std::uint64_t m_state = 0xcbf29ce484222325ULL;
};

std::uint64_t checksumOf(std::string_view bytes);

} // namespace tumbo::strategy
