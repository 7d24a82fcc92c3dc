// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace tumbo {

// Fusion, with the menu bar's overflow arrows read only when one is drawn. Every menu bar asks
// for one when it is made, and reading it makes the toolkit load each picture plugin it has to
// ask whether it reads the file: the longest step of building the board.
class FixedStyle : public QProxyStyle
{
    Q_OBJECT
public:
    FixedStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override;
};

} // namespace tumbo
