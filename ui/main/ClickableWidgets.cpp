#include "ClickableWidgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tumbo {

ScoreCellEdit::ScoreCellEdit(QWidget* parent) : QLineEdit(parent)
{
    setReadOnly(true);
    setAlignment(Qt::AlignCenter);
    setTextMargins(0, 0, 0, 0);
    setContentsMargins(0, 0, 0, 0);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void ScoreCellEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void ScoreCellEdit::keyPressEvent(QKeyEvent* event)
{
    // Enter belongs to the window (it rolls the dice), not to the cell.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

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

void MemoField::align()
{
    // A line too long for the box shows its beginning, as a text box does.
    const bool tooLong =
        !m_wraps && fontMetrics().horizontalAdvance(text()) > contentsRect().width();
    const Qt::Alignment across = tooLong ? Qt::AlignLeft : Qt::AlignHCenter;
    setAlignment(across | (m_wraps ? Qt::AlignTop : Qt::AlignVCenter));
}

} // namespace tumbo
