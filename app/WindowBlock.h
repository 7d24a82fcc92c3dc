// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace tumbo {

// Whether a window stands behind a modal dialog (a question, a message, the stat board), as
// Qt tells the window when the dialog opens and when it closes.
class WindowBlock : public QObject
{
public:
    // freed runs each time the window is no longer blocked.
    explicit WindowBlock(QWidget& window, std::function<void()> freed = {});

    bool blocked() const { return m_blocked; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_freed;
    bool m_blocked = false;
};

} // namespace tumbo
