// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace tumbo {

enum class LabelWrap
{
    Single,
    Words
};

// A label of fixed size at its drawn place; wrapped labels read from the top left.
QLabel* placeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                   const QFont& font, LabelWrap wrap = LabelWrap::Single);

// A label drawn to fit its text, from its top left corner.
QLabel* placeLabel(QWidget* parent, const char* name, const QString& text, const QPoint& at,
                   const QFont& font);

} // namespace tumbo
