// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QString>

namespace tumbo {

// A read-only one-line score cell. It reports an entry as a push button reports a press: a left
// click released over the cell it was pressed on, or Space while it has the focus. The focused
// cell is the board's keyboard cursor and is drawn as one. A free cell may show, in grey italics,
// what the dice would score there: a preview that is never its text.
class ScoreCellEdit : public QLineEdit
{
    Q_OBJECT
public:
    // spokenLabel says which cell it is, "Seat 2, Full House"; its value follows it.
    ScoreCellEdit(QWidget* parent, const QString& spokenLabel);

    const QString& preview() const { return m_preview; }
    void setPreview(const QString& value);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void speakValue();
    void applyLook();

    QString m_spokenLabel;
    QString m_preview;
    bool m_mousePressed = false;
    bool m_spacePressed = false;
};

} // namespace tumbo
