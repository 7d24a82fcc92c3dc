#pragma once

#include <QLabel>
#include <QLineEdit>

namespace tumbo {

// A read-only one-line score cell that reports a click.
class ScoreCellEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit ScoreCellEdit(QWidget* parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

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
// A label underneath, since a full text editor per box makes the window slow to start.
class MemoField : public QLabel
{
    Q_OBJECT
public:
    MemoField(QWidget* parent, bool wraps, bool framed);

    QString firstLine() const;
    void setText(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void align();
    bool m_wraps;
};

} // namespace tumbo
