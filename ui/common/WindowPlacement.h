// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace tumbo {

// Where the windows stand: wholly on the screen's available area, whatever its size and
// scale, so that no button or die is ever out of reach.

// The frame moved as little as it takes to lie within room. One larger than room stands at
// room's top-left, where its title bar and menus stay in reach.
QRect keptWithin(QRect frame, const QRect& room);
// The frame with its centre on owner's.
QRect centredOver(QRect frame, const QRect& owner);

// The window's frame stands at designAt when it is first shown, or as near as the screen
// allows.
void placeAtDesign(QWidget* window, const QPoint& designAt);
// Each time it opens, the dialog stands centred over the window it belongs to (its parent's),
// or over the screen when that is not up; wholly on the screen either way.
void placeOverOwner(QWidget* dialog);
// Each time it is shown, the window stays where it was put, moved only as far as it takes to be
// wholly on the screen.
void keepOnScreen(QWidget* window);

} // namespace tumbo
