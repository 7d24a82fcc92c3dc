// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

namespace tumbo::strategy {

// Where the time of a build went, in seconds summed over the threads.
struct BuildTimes
{
    double model = 0;      // asking the rules what entries do
    double options = 0;    // the worth of every entry, gathered from later positions
    double hands = 0;      // the best entry of every finished hand
    double lastRoll = 0;   // keeps before the last roll
    double firstRolls = 0; // keeps before the second roll, and the turn before its first

    BuildTimes& operator+=(const BuildTimes& other)
    {
        model += other.model;
        options += other.options;
        hands += other.hands;
        lastRoll += other.lastRoll;
        firstRolls += other.firstRolls;
        return *this;
    }
};

// Adds the time since the last lap to a figure; costs nothing without one.
class Stopwatch
{
public:
    explicit Stopwatch(bool running) : m_running(running)
    {
        if (running)
            m_last = std::chrono::steady_clock::now();
    }
    void lap(double& into)
    {
        if (!m_running)
            return;
        const auto now = std::chrono::steady_clock::now();
        into += std::chrono::duration<double>(now - m_last).count();
        m_last = now;
    }

private:
    bool m_running;
    std::chrono::steady_clock::time_point m_last;
};

} // namespace tumbo::strategy
