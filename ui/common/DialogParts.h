// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QAbstractItemView;
class QDialog;
class QLabel;
class QWidget;

namespace tumbo {

// A dialog of fixed size with a system menu and a minimise box, the client area sized as drawn;
// it opens centred over the window it belongs to.
void makeFixedDialog(QDialog* dialog, const QSize& clientSize);

// The dialog's title in large blue lettering, centred in its box.
QLabel* placeTitle(QWidget* parent, const QString& text, const QRect& geometry);

// Every entry of a list drawn this many pixels high.
void setItemHeight(QAbstractItemView* view, int pixels);

} // namespace tumbo
