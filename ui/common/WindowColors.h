// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace tumbo {

// The windows whose background the player may recolour, each with its own
// design colour. Every window of the program joins the list once, in order.
class WindowColors
{
public:
    void add(QWidget* background, const QColor& designColor);
    void setAll(const QColor& color);
    void restoreAll();

    static void paint(QWidget* background, const QColor& color);

private:
    struct Entry
    {
        QPointer<QWidget> background;
        QColor designColor;
    };
    std::vector<Entry> m_windows;
};

// The colour of a control's lettering, whether it is a label, a button or a text box.
void setTextColor(QWidget* widget, const QColor& color);

} // namespace tumbo
