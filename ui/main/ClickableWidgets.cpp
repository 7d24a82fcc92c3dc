// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClickableWidgets.h"

#include "BoardPalette.h"

#include <QMouseEvent>
#include <QPainter>

namespace tumbo {

PictureBox::PictureBox(QWidget* parent) : QLabel(parent)
{
    setScaledContents(true);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void PictureBox::setOutlined(bool outlined)
{
    if (outlined == m_outlined)
        return;
    m_outlined = outlined;
    update();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!m_outlined)
        return;
    // Drawn over the picture's edge, in a colour no die face has.
    constexpr int Width = 4;
    QPainter painter(this);
    painter.setPen(QPen(QColor(255, 140, 0), Width));
    painter.drawRect(rect().adjusted(Width / 2, Width / 2, -Width / 2, -Width / 2));
}

MemoField::MemoField(QWidget* parent, bool wraps, bool framed) : QLabel(parent), m_wraps(wraps)
{
    setFocusPolicy(Qt::TabFocus);
    setWordWrap(wraps);
    if (framed)
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setMargin(0);
    // A box of its own colour: recolouring the window leaves it white.
    QPalette own = palette();
    own.setColor(QPalette::Window, own.color(QPalette::Base));
    own.setColor(QPalette::WindowText, own.color(QPalette::Text));
    setPalette(own);
    setAutoFillBackground(true);
    align();
}

QString MemoField::firstLine() const
{
    return text().section(QLatin1Char('\n'), 0, 0);
}

void MemoField::setText(const QString& text)
{
    QLabel::setText(text);
    align();
}

void MemoField::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    align();
}

void MemoField::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    update();
}

void MemoField::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    update();
}

void MemoField::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    drawCursorFrame(painter, rect());
}

void MemoField::align()
{
    // A line too long for the box shows its beginning, as a text box does.
    const bool tooLong =
        !m_wraps && fontMetrics().horizontalAdvance(text()) > contentsRect().width();
    const Qt::Alignment across = tooLong ? Qt::AlignLeft : Qt::AlignHCenter;
    setAlignment(across | (m_wraps ? Qt::AlignTop : Qt::AlignVCenter));
}

} // namespace tumbo
