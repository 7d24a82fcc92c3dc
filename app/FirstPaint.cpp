// SPDX-License-Identifier: GPL-3.0-or-later
#include "FirstPaint.h"

#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

namespace tumbo {

namespace {

// Watches from before the window is shown, so that a paint made inside show() is seen too.
class PaintWatch : public QObject
{
public:
    PaintWatch(QWidget& window, QEventLoop& loop) : m_window(window), m_loop(loop)
    {
        window.installEventFilter(this);
    }
    ~PaintWatch() override { m_window.removeEventFilter(this); }

    bool painted() const { return m_painted; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            m_loop.quit();
        }
        return false;
    }

private:
    QWidget& m_window;
    QEventLoop& m_loop;
    bool m_painted = false;
};

} // namespace

void showAndWaitUntilPainted(QWidget& window)
{
    // Shown already: its first paint is behind it or on its way.
    if (window.isVisible())
        return;
    QEventLoop loop;
    const PaintWatch watch(window, loop);
    window.show();
    if (watch.painted())
        return;
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace tumbo
