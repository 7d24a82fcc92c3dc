// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListUnderBoxStyle.h"

#include <QApplication>
#include <QStyleFactory>

namespace tumbo {

namespace {

// The name of the style under the given one, which may be a proxy standing in for it.
QString styleName(const QStyle* style)
{
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(style))
        style = proxy->baseStyle();
    return style->name();
}

} // namespace

ListUnderBoxStyle::ListUnderBoxStyle()
    : QProxyStyle(QStyleFactory::create(styleName(QApplication::style())))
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
