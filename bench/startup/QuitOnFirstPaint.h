// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

namespace tumbo::bench {

// Ends the program once the watched window has painted for the first time, so a
// whole-process measurement covers exactly the start up to the first shown window.
class QuitOnFirstPaint : public QObject
{
public:
    explicit QuitOnFirstPaint(QObject* window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // exit, not quit: quit first asks every window to close.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }
};

} // namespace tumbo::bench
