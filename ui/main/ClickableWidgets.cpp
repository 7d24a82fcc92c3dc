#include "ClickableWidgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextOption>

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

PictureBox::PictureBox(QWidget* parent) : QLabel(parent) { setScaledContents(true); }

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

MemoField::MemoField(QWidget* parent, bool wraps, bool framed) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setFrameShape(framed ? QFrame::StyledPanel : QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(wraps ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    setContextMenuPolicy(Qt::NoContextMenu);
    setTabChangesFocus(true);
    setViewportMargins(0, 0, 0, 0);
    document()->setDocumentMargin(0);
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    option.setWrapMode(wraps ? QTextOption::WordWrap : QTextOption::NoWrap);
    document()->setDefaultTextOption(option);
}

QString MemoField::firstLine() const { return document()->firstBlock().text(); }

void MemoField::setText(const QString& text)
{
    setPlainText(text);
    verticalScrollBar()->setValue(0);
}

} // namespace tumbo
