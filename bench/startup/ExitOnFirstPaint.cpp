// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a program (LD_PRELOAD), ends it the moment its main window paints for the
// first time, printing that moment on standard output in nanoseconds of the real-time clock, so
// that a measurement of the whole process covers exactly its start up to its first window.
// _Exit: the start may still be inside a dialog's event loop, which a quit would only leave.

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QObject>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

class ExitOnFirstPaint : public QObject
{
public:
    explicit ExitOnFirstPaint(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<QMainWindow*>(watched) != nullptr) {
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }
};

void installProbe()
{
    qApp->installEventFilter(new ExitOnFirstPaint(qApp));
}

} // namespace

// Runs as the program makes its application object.
Q_COREAPP_STARTUP_FUNCTION(installProbe)
