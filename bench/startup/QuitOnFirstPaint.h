// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QObject>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace tumbo::bench {

// Ends the program the moment the watched window has painted for the first time, printing that
// moment (nanoseconds of the real-time clock), so that a whole-process measurement covers exactly
// the start up to the first shown window. _Exit, since the start may still be inside a dialog's
// own event loop, which an ordinary quit would only leave for the next one.
class QuitOnFirstPaint : public QObject
{
public:
    explicit QuitOnFirstPaint(QObject* window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }
};

} // namespace tumbo::bench
