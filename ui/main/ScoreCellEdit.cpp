// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreCellEdit.h"

#include "BoardPalette.h"
#include "Spoken.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tumbo {

ScoreCellEdit::ScoreCellEdit(QWidget* parent, const QString& spokenLabel)
    : QLineEdit(parent), m_spokenLabel(spokenLabel)
{
    setReadOnly(true);
    setAlignment(Qt::AlignCenter);
    setTextMargins(0, 0, 0, 0);
    setContentsMargins(0, 0, 0, 0);
    setContextMenuPolicy(Qt::NoContextMenu);
    applyLook();
    speakValue();
    connect(this, &QLineEdit::textChanged, this, &ScoreCellEdit::speakValue);
}

void ScoreCellEdit::setPreview(const QString& value)
{
    if (value == m_preview)
        return;
    m_preview = value;
    speakValue();
    update();
}

void ScoreCellEdit::speakValue()
{
    const QString value = !text().isEmpty() || m_preview.isEmpty()
                              ? text()
                              : tr("empty, would score %1").arg(m_preview);
    Spoken::setName(this, Spoken::nameWithValue(m_spokenLabel, value));
}

void ScoreCellEdit::applyLook()
{
    setPalette(cellPalette(palette(), hasFocus()));
}

void ScoreCellEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    m_mousePressed = event->button() == Qt::LeftButton;
}

void ScoreCellEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // A press that is let go elsewhere was not meant for this cell.
    const bool over = rect().contains(event->position().toPoint());
    const bool entered = m_mousePressed && over;
    m_mousePressed = false;
    if (entered)
        emit clicked();
}

void ScoreCellEdit::keyPressEvent(QKeyEvent* event)
{
    // Enter belongs to the window (it rolls the dice), not to the cell.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            m_spacePressed = true;
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void ScoreCellEdit::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        const bool entered = m_spacePressed;
        m_spacePressed = false;
        if (entered)
            emit clicked();
        return;
    }
    QLineEdit::keyReleaseEvent(event);
}

void ScoreCellEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    applyLook();
}

void ScoreCellEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    m_mousePressed = false;
    m_spacePressed = false;
    applyLook();
}

void ScoreCellEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    const bool previewShown = text().isEmpty() && !m_preview.isEmpty();
    if (!previewShown && !hasFocus())
        return;
    QPainter painter(this);
    if (previewShown) {
        QFont italic = font();
        italic.setItalic(true);
        painter.setFont(italic);
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(rect(), Qt::AlignCenter, m_preview);
    }
    if (hasFocus())
        drawCursorFrame(painter, rect());
}

} // namespace tumbo
