// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace tumbo {

QRect keptWithin(QRect frame, const QRect& room)
{
    frame.moveLeft(std::max(room.left(), std::min(frame.left(), room.right() - frame.width() + 1)));
    frame.moveTop(std::max(room.top(), std::min(frame.top(), room.bottom() - frame.height() + 1)));
    return frame;
}

QRect centredOver(QRect frame, const QRect& owner)
{
    // From the edges, so that the two sides differ by a pixel at most.
    frame.moveLeft(owner.left() + (owner.width() - frame.width()) / 2);
    frame.moveTop(owner.top() + (owner.height() - frame.height()) / 2);
    return frame;
}

namespace {

enum class Anchor
{
    Design, // a position of its own
    Owner,  // over the window it belongs to
    Kept,   // where it was put
};

QMargins frameMargins(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// Places its window as it is about to appear, before the screen shows it anywhere else; and
// again once the window manager has put its frame round it, which on some desktops is known
// only after the window is up, so that the title bar counts too.
class WindowPlacer : public QObject
{
public:
    WindowPlacer(QWidget* window, Anchor anchor, QPoint designAt = {})
        : QObject(window), m_window(window), m_anchor(anchor), m_designAt(designAt)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window || m_placing)
            return false;
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            // A window placed by design keeps wherever the player has moved it since.
            if (m_anchor != Anchor::Design || !m_placedOnce)
                place();
        } else if (event->type() == QEvent::Move && m_window->isVisible() &&
                   frameMargins(m_window) != m_margins) {
            place();
        }
        return false;
    }

private:
    QWidget* owner() const
    {
        QWidget* parent = m_window->parentWidget();
        QWidget* owner = parent != nullptr ? parent->window() : nullptr;
        return owner != nullptr && owner->isVisible() && !owner->isMinimized() ? owner : nullptr;
    }

    QScreen* screen() const
    {
        QScreen* screen = nullptr;
        if (m_anchor == Anchor::Design)
            screen = QGuiApplication::screenAt(m_designAt);
        else if (const QWidget* over = m_anchor == Anchor::Owner ? owner() : nullptr)
            screen = over->screen();
        else
            screen = QGuiApplication::screenAt(m_window->frameGeometry().center());
        return screen != nullptr ? screen : m_window->screen();
    }

    // A window that may be resized and is larger than the room shrinks to fit it.
    void fitInto(const QRect& room, const QMargins& margins)
    {
        if (m_window->minimumSize() == m_window->maximumSize())
            return;
        const QSize fitting = m_window->size()
                                  .boundedTo(room.marginsRemoved(margins).size())
                                  .expandedTo(m_window->minimumSize());
        if (fitting != m_window->size())
            m_window->resize(fitting);
    }

    void place()
    {
        const QScreen* on = screen();
        if (on == nullptr)
            return;
        m_placing = true;
        const QRect room = on->availableGeometry();
        m_margins = frameMargins(m_window);
        fitInto(room, m_margins);
        QRect frame = m_window->frameGeometry();
        switch (m_anchor) {
        case Anchor::Design:
            frame.moveTopLeft(m_designAt);
            break;
        case Anchor::Owner: {
            const QWidget* over = owner();
            frame = centredOver(frame, over != nullptr ? over->frameGeometry() : room);
            break;
        }
        case Anchor::Kept:
            break;
        }
        m_window->move(keptWithin(frame, room).topLeft());
        m_placedOnce = true;
        m_placing = false;
    }

    QWidget* m_window;
    Anchor m_anchor;
    QPoint m_designAt;
    QMargins m_margins;
    bool m_placedOnce = false;
    bool m_placing = false;
};

} // namespace

void placeAtDesign(QWidget* window, const QPoint& designAt)
{
    window->move(designAt);
    new WindowPlacer(window, Anchor::Design, designAt);
}

void placeOverOwner(QWidget* dialog)
{
    new WindowPlacer(dialog, Anchor::Owner);
}

void keepOnScreen(QWidget* window)
{
    new WindowPlacer(window, Anchor::Kept);
}

} // namespace tumbo
