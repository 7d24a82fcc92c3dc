// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace tumbo {

// The program's style, but a combo box drops its list below itself instead of opening it over
// itself as a menu would. The menu-like list is first sized to its widest entry, which makes
// every opening measure each name of the roster: seconds for a long one.
class ListUnderBoxStyle : public QProxyStyle
{
    Q_OBJECT
public:
    ListUnderBoxStyle();

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};

} // namespace tumbo
