// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowColors.h"

namespace tumbo {

// Recolours the listed widgets through their palettes, all alike or each back to its design
// colour. A destroyed widget leaves a null entry, which both loops skip.
void WindowColors::add(QWidget* background, const QColor& designColor)
{
    m_windows.push_back({background, designColor});
    paint(background, designColor);
}

void WindowColors::setAll(const QColor& color)
{
    for (const Entry& entry : m_windows) {
        if (entry.background)
            paint(entry.background, color);
    }
}

void WindowColors::restoreAll()
{
    for (const Entry& entry : m_windows) {
        if (entry.background)
            paint(entry.background, entry.designColor);
    }
}

void WindowColors::paint(QWidget* background, const QColor& color)
{
    QPalette palette = background->palette();
    palette.setColor(QPalette::Window, color);
    background->setPalette(palette);
    // Qt does not fill a child widget's background by default, so the palette colour alone might
    // not show.
    background->setAutoFillBackground(true);
}

void setTextColor(QWidget* widget, const QColor& color)
{
    // Labels, text boxes and buttons draw with different roles; setting all three avoids asking
    // which kind it is.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

} // namespace tumbo
