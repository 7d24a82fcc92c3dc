// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowBlock.h"

#include <QEvent>
#include <QWidget>

namespace tumbo {

WindowBlock::WindowBlock(QWidget& window, std::function<void()> freed) : m_freed(std::move(freed))
{
    window.installEventFilter(this);
}

bool WindowBlock::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowBlocked) {
        m_blocked = true;
    } else if (event->type() == QEvent::WindowUnblocked && m_blocked) {
        m_blocked = false;
        if (m_freed)
            m_freed();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tumbo
