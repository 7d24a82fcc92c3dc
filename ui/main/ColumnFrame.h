// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace tumbo {

// The band behind a seat's column: it marks the seat to play, and at the end of a game each
// winner, and says which it marks. It takes no clicks; the column's own controls stand on it.
class ColumnFrame : public QWidget
{
    Q_OBJECT
public:
    enum class Mark
    {
        None,
        ToPlay,
        Winner,
    };

    // seat is 1..MaxSeats
    ColumnFrame(QWidget* parent, int seat);

    Mark mark() const { return m_mark; }
    void setMark(Mark mark);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_seat;
    Mark m_mark = Mark::None;
};

} // namespace tumbo
