// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QLabel;

namespace tumbo {

// The width a one-line label needs for its words: as wide as the label asks to be, their advance,
// and whatever of their letters reaches out beyond it (the left of a "T").
int neededWidth(const QLabel* label);

// Widens each caption away from the field it is aligned against (leftwards when right-aligned)
// until its words fit, as far as the window's edge and the controls beside it allow; the rest of
// the way its font is condensed. Captions whose words fit keep their place.
void fitCaptions(const QList<QLabel*>& captions);

} // namespace tumbo
