// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace tumbo {

// A heading or a paragraph of a text to read: Tab stops at it, so a screen reader reads it as
// the focus reaches it, in reading order, and hears a heading as a heading.
class Passage : public QLabel
{
    Q_OBJECT
public:
    enum class Kind
    {
        Heading,
        Paragraph
    };
    Passage(Kind kind, const QString& text, QWidget* parent);

    Kind kind() const { return m_kind; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind m_kind;
};

} // namespace tumbo
