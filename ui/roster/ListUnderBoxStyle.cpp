// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListUnderBoxStyle.h"

#include <QApplication>
#include <QStyleFactory>

namespace tumbo {

ListUnderBoxStyle::ListUnderBoxStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
}

int ListUnderBoxStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                 QStyleHintReturn* returnData) const
{
    if (hint == SH_ComboBox_Popup)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace tumbo
