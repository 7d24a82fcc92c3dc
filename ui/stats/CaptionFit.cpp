// SPDX-License-Identifier: GPL-3.0-or-later
#include "CaptionFit.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace tumbo {

namespace {

// Kept free at the window's edges and between neighbours.
constexpr int EdgeMargin = 4;
constexpr int Gap = 2;
// Condensed no further: narrower letters stop reading as letters.
constexpr int NarrowestStretch = 60;

bool sameRow(const QRect& a, const QRect& b)
{
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

// The leftmost and rightmost pixel the caption may take, given its neighbours on its row and
// the window's edges.
std::pair<int, int> room(const QLabel* caption)
{
    const QWidget* window = caption->parentWidget();
    const QRect own = caption->geometry();
    int left = EdgeMargin;
    int right = window->width() - 1 - EdgeMargin;
    for (const QWidget* other : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect there = other->geometry();
        // Shown or not: the board shows some of them in one of its modes only.
        if (other == caption || !sameRow(own, there))
            continue;
        if (there.right() < own.right() && there.left() < own.left())
            left = std::max(left, there.right() + 1 + Gap);
        if (there.left() > own.left() && there.right() > own.right())
            right = std::min(right, there.left() - 1 - Gap);
    }
    return {left, right};
}

} // namespace

int neededWidth(const QLabel* label)
{
    const QFontMetrics metrics(label->font());
    const QString& text = label->text();
    const int advance = metrics.horizontalAdvance(text);
    const QRect ink = metrics.boundingRect(text);
    return std::max(label->sizeHint().width(),
                    std::max(advance, ink.right() + 1) - std::min(0, ink.left()));
}

void fitCaptions(const QList<QLabel*>& captions)
{
    for (QLabel* caption : captions) {
        if (neededWidth(caption) <= caption->width())
            continue;
        const auto [left, right] = room(caption);
        QRect wider = caption->geometry();
        if (caption->alignment() & Qt::AlignRight)
            wider.setLeft(std::max(left, wider.right() + 1 - neededWidth(caption)));
        else
            wider.setRight(std::min(right, wider.left() + neededWidth(caption) - 1));
        caption->setGeometry(wider);

        QFont font = caption->font();
        for (int stretch = font.stretch() > 0 ? font.stretch() : 100;
             neededWidth(caption) > caption->width() && stretch > NarrowestStretch; --stretch) {
            font.setStretch(stretch - 1);
            caption->setFont(font);
        }
    }
}

} // namespace tumbo
