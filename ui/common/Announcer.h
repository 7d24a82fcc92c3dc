// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStatusBar>

namespace tumbo {

// A status line that screen readers follow, kept out of sight: its accessible name is the last
// message, and each message is news, even when the words are the same as the last.
class Announcer : public QStatusBar
{
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    // An empty message says nothing.
    void announce(const QString& message);
};

} // namespace tumbo
