// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiceRandom.h"

#include <chrono>

namespace tumbo {

ClockSeededRandom::ClockSeededRandom()
    : m_engine(
          static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()))
{
}

int ClockSeededRandom::draw(int highest)
{
    return std::uniform_int_distribution<int>(1, highest)(m_engine);
}

} // namespace tumbo
