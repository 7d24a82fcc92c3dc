// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>

class QPainter;

namespace tumbo {

// The colours of the score board, the same whatever the desktop's theme. Every text on a cell
// stands at 4.5 : 1 or more against the cell in each of its states; the column of the seat to
// play stands out by its frame and tint, not by fading the others.
namespace board_colors {

// A cell that takes an entry now, and every total cell.
inline const QColor OpenCell(255, 255, 255);
inline const QColor OpenText(0, 0, 0);
// A cell of a seat that is not playing: plainly closed, still readable.
inline const QColor ClosedCell(0xe2, 0xe2, 0xe2);
inline const QColor ClosedText(0x30, 0x30, 0x30);
// The keyboard cursor: the cell that has the focus.
inline const QColor CursorCell(0xff, 0xee, 0x80);
inline const QColor CursorFrame(0xa0, 0x38, 0x00);
// What the dice would score in a free cell, never taken for an entry.
inline const QColor PreviewText(0x5e, 0x5e, 0x5e);

inline const QColor ToPlayFrame(0x00, 0x00, 0x8b);
inline const QColor ToPlayTint(0xff, 0xff, 0xc8);
inline const QColor WinnerFrame(0x9a, 0x64, 0x00);
inline const QColor WinnerTint(0xff, 0xd8, 0x50);

} // namespace board_colors

// A score cell's palette: open while enabled, closed while disabled, and the preview's colour as
// its placeholder text.
QPalette cellPalette(QPalette palette, bool cursor);

// The keyboard cursor's frame, inside the control's rectangle.
void drawCursorFrame(QPainter& painter, const QRect& control);

} // namespace tumbo
