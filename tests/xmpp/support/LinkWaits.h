// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "XmppLink.h"

#include <QTest>

namespace tumbo::test {

// Generous: the tests share two busy cores with others.
inline constexpr int LinkTimeoutMs = 30000;

inline bool waitForState(const XmppLink& link, XmppState state, int timeoutMs = LinkTimeoutMs)
{
    return QTest::qWaitFor([&] { return link.state() == state; }, timeoutMs);
}

} // namespace tumbo::test
