// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tumbo {

// Shows the window and runs the event loop, taking no input yet, until it has painted for the
// first time, or for a second at most should the window system never show it. A window shown
// already, or painted within show() itself, is not waited for.
void showAndWaitUntilPainted(QWidget& window);

} // namespace tumbo
