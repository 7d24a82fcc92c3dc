// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardPalette.h"

#include <QPainter>

namespace tumbo {

// Sets a score cell's colours by palette group, so enabling or disabling the cell switches its
// look without a new palette, and draws the frame that marks the cursor.
QPalette cellPalette(QPalette palette, bool cursor)
{
    using namespace board_colors;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, cursor ? CursorCell : OpenCell);
        palette.setColor(group, QPalette::Text, OpenText);
        palette.setColor(group, QPalette::PlaceholderText, PreviewText);
    }
    // The cursor flag has no effect here: a disabled cell looks closed either way.
    palette.setColor(QPalette::Disabled, QPalette::Base, ClosedCell);
    palette.setColor(QPalette::Disabled, QPalette::Text, ClosedText);
    palette.setColor(QPalette::Disabled, QPalette::PlaceholderText, ClosedText);
    return palette;
}

void drawCursorFrame(QPainter& painter, const QRect& control)
{
    QPen frame(board_colors::CursorFrame, 2);
    frame.setJoinStyle(Qt::MiterJoin);
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    // A 2-pixel pen covers one pixel on each side of its line, so the inset keeps it inside.
    painter.drawRect(QRectF(control).adjusted(1, 1, -1, -1));
}

} // namespace tumbo
