// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tumbo {

// How fast the computer players take their steps at the board, slowest first.
enum class ComputerSpeed
{
    Slow,
    Normal,
    Fast,
    Instant,
};
inline constexpr int ComputerSpeedCount = 4;

} // namespace tumbo
