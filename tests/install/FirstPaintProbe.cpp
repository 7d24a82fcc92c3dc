// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into an installed program (LD_PRELOAD), reports on standard error each window's
// first paint as "first paint: <object name>", preceded by "no window icon: <object name>"
// when the window shows no icon, so a test can tell how far the program got without a program
// built for the test in its place.

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QObject>
#include <QSet>
#include <QWidget>

#include <cstdio>

namespace {

class FirstPaintProbe : public QObject
{
public:
    explicit FirstPaintProbe(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow() && !m_painted.contains(watched)) {
            m_painted.insert(watched);
            const QByteArray name = watched->objectName().toLocal8Bit();
            if (static_cast<QWidget*>(watched)->windowIcon().pixmap(32).isNull())
                std::fprintf(stderr, "no window icon: %s\n", name.constData());
            std::fprintf(stderr, "first paint: %s\n", name.constData());
            std::fflush(stderr);
        }
        return false;
    }

private:
    // Only compared, never followed: a window may be gone by the time another one paints.
    QSet<QObject*> m_painted;
};

void installProbe()
{
    qApp->installEventFilter(new FirstPaintProbe(qApp));
}

} // namespace

// Runs as the program makes its application object.
Q_COREAPP_STARTUP_FUNCTION(installProbe)
