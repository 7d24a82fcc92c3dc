// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>

namespace tumbo {

// The windows' design colours are fixed, so their texts and controls are drawn in one light
// look that fits them whatever the desktop's theme: the Fusion style with its light colours,
// disabled texts, placeholders and selections dark enough to read (4.5 : 1 or more).
QPalette fixedPalette();

// Gives the whole application that look; before the first window is made, so that every
// control starts from it.
void applyFixedLook();

} // namespace tumbo
