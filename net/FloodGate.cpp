// SPDX-License-Identifier: GPL-3.0-or-later
#include "FloodGate.h"

namespace tumbo::net {

bool FloodGate::admit(const std::string& sender, Millis now)
{
    Count* count = nullptr;
    for (Count& each : m_counts) {
        if (each.sender == sender)
            count = &each;
    }
    if (count == nullptr) {
        if (m_counts.size() == m_senders)
            return false;
        m_counts.push_back({sender, now, 0});
        count = &m_counts.back();
    }
    if (now - count->since >= 1000 || now < count->since) {
        count->since = now;
        count->count = 0;
    }
    return ++count->count <= m_limit;
}

} // namespace tumbo::net
