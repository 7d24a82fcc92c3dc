// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

namespace tumbo {

// Where die values and colours come from.
class DiceRandom
{
public:
    virtual ~DiceRandom() = default;
    // A uniformly drawn whole number 1..highest.
    virtual int draw(int highest) = 0;
};

// One generator for the whole run, seeded once from the clock.
class ClockSeededRandom : public DiceRandom
{
public:
    ClockSeededRandom();
    explicit ClockSeededRandom(std::uint64_t seed) : m_engine(seed) {}

    int draw(int highest) override;

private:
    std::mt19937_64 m_engine;
};

} // namespace tumbo
