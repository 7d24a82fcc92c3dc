// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace tumbo {

// A font of the window's design: family, character height in pixels, weight.
// Systems without the family get the closest one fontconfig offers.
QFont designFont(const QString& family, int pixelHeight, bool bold = false);

// "MS Sans Serif" 10 px, the font of every window.
QFont windowFont();

} // namespace tumbo
