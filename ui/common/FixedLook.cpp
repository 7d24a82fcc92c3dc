// SPDX-License-Identifier: GPL-3.0-or-later
#include "FixedLook.h"

#include "FixedStyle.h"

#include <QApplication>

namespace tumbo {

namespace {

struct RoleColour
{
    QPalette::ColorRole role;
    QColor active; // and inactive
    QColor disabled;
};

// Fusion's light colours, built here since its own palette follows the desktop's theme, with the
// greys that fell short made darker: disabled text was 1.55 : 1 on the window, placeholders
// 3.9 : 1 and white on the selection 3.7 : 1; now 4.6, 5.7 and 6.5.
const RoleColour Colours[] = {
    {QPalette::Window, QColor(239, 239, 239), QColor(239, 239, 239)},
    {QPalette::WindowText, QColor(0, 0, 0), QColor(0x6b, 0x6b, 0x6b)},
    {QPalette::Base, QColor(255, 255, 255), QColor(239, 239, 239)},
    {QPalette::AlternateBase, QColor(246, 246, 246), QColor(239, 239, 239)},
    {QPalette::ToolTipBase, QColor(255, 255, 220), QColor(255, 255, 220)},
    {QPalette::ToolTipText, QColor(0, 0, 0), QColor(0, 0, 0)},
    {QPalette::PlaceholderText, QColor(0x66, 0x66, 0x66), QColor(0x6b, 0x6b, 0x6b)},
    {QPalette::Text, QColor(0, 0, 0), QColor(0x6b, 0x6b, 0x6b)},
    {QPalette::Button, QColor(239, 239, 239), QColor(239, 239, 239)},
    {QPalette::ButtonText, QColor(0, 0, 0), QColor(0x6b, 0x6b, 0x6b)},
    {QPalette::BrightText, QColor(255, 255, 255), QColor(255, 255, 255)},
    {QPalette::Light, QColor(255, 255, 255), QColor(255, 255, 255)},
    {QPalette::Midlight, QColor(202, 202, 202), QColor(202, 202, 202)},
    {QPalette::Mid, QColor(184, 184, 184), QColor(184, 184, 184)},
    {QPalette::Dark, QColor(159, 159, 159), QColor(190, 190, 190)},
    {QPalette::Shadow, QColor(118, 118, 118), QColor(177, 177, 177)},
    {QPalette::Highlight, QColor(0x1f, 0x5f, 0xa6), QColor(145, 145, 145)},
    {QPalette::HighlightedText, QColor(255, 255, 255), QColor(255, 255, 255)},
    {QPalette::Link, QColor(0, 0, 238), QColor(0x6b, 0x6b, 0x6b)},
    {QPalette::LinkVisited, QColor(82, 24, 139), QColor(0x6b, 0x6b, 0x6b)},
};

} // namespace

QPalette fixedPalette()
{
    // Every colour set, none left to the desktop, which fills in what a palette leaves open
    // whenever its theme changes.
    QPalette palette;
    for (const RoleColour& c : Colours) {
        palette.setColor(QPalette::Active, c.role, c.active);
        palette.setColor(QPalette::Inactive, c.role, c.active);
        palette.setColor(QPalette::Disabled, c.role, c.disabled);
    }
    return palette;
}

void applyFixedLook()
{
    QApplication::setStyle(new FixedStyle);
    QApplication::setPalette(fixedPalette());
}

} // namespace tumbo
