// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColumnFrame.h"

#include "BoardPalette.h"
#include "Spoken.h"

#include <QPainter>

namespace tumbo {

ColumnFrame::ColumnFrame(QWidget* parent, int seat) : QWidget(parent), m_seat(seat)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void ColumnFrame::setMark(Mark mark)
{
    // Set after every event of the board, mostly to what it was: a screen reader hears each
    // change of name, so only a new mark makes one.
    if (mark == m_mark)
        return;
    m_mark = mark;
    Spoken::setName(this, mark == Mark::Winner ? tr("Seat %1 wins").arg(m_seat)
                                               : tr("Seat %1 to play").arg(m_seat));
    setVisible(mark != Mark::None);
    update();
}

void ColumnFrame::paintEvent(QPaintEvent*)
{
    using namespace board_colors;
    const bool winner = m_mark == Mark::Winner;
    const int width = winner ? 3 : 2;
    QPainter painter(this);
    painter.fillRect(rect(), winner ? WinnerTint : ToPlayTint);
    QPen frame(winner ? WinnerFrame : ToPlayFrame, width);
    frame.setJoinStyle(Qt::MiterJoin);
    painter.setPen(frame);
    const qreal inset = width / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

} // namespace tumbo
