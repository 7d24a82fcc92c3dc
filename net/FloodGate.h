// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tumbo::net {

// Milliseconds on the caller's steady clock.
using Millis = std::int64_t;

// Counts each sender's payloads over the current second and lets at most limit through; a
// sender beyond that is refused before anything reads its payload.
class FloodGate
{
public:
    FloodGate(int limit, std::size_t senders) : m_limit(limit), m_senders(senders) {}

    // False for the payload beyond the limit, and for a sender beyond the senders followed.
    bool admit(const std::string& sender, Millis now);

private:
    struct Count
    {
        std::string sender;
        Millis since = 0;
        int count = 0;
    };

    int m_limit;
    std::size_t m_senders;
    std::vector<Count> m_counts;
};

} // namespace tumbo::net
