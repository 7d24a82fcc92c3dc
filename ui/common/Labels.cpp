// SPDX-License-Identifier: GPL-3.0-or-later
#include "Labels.h"

#include <QLabel>

namespace tumbo {

namespace {

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    return label;
}

} // namespace

QLabel* placeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                   const QFont& font, LabelWrap wrap)
{
    QLabel* label = makeLabel(parent, name, text, font);
    label->setGeometry(geometry);
    if (wrap == LabelWrap::Words) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    return label;
}

QLabel* placeLabel(QWidget* parent, const char* name, const QString& text, const QPoint& at,
                   const QFont& font)
{
    QLabel* label = makeLabel(parent, name, text, font);
    label->move(at);
    label->adjustSize();
    return label;
}

} // namespace tumbo
