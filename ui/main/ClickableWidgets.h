// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace tumbo {

// A picture stretched to its control that reports a click, and can be outlined over its
// edges without a change to the picture.
class PictureBox : public QLabel
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);

    void setOutlined(bool outlined);
    bool outlined() const { return m_outlined; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_outlined = false;
};

// A read-only text box of one visible line: wrapped ones show only their first line.
// A label underneath, since a full text editor per box makes the window slow to start. It shows
// when it has the focus, as the score cells do.
class MemoField : public QLabel
{
    Q_OBJECT
public:
    MemoField(QWidget* parent, bool wraps, bool framed);

    QString firstLine() const;
    void setText(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void align();
    bool m_wraps;
};

} // namespace tumbo
