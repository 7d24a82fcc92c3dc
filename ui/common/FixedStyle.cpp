// SPDX-License-Identifier: GPL-3.0-or-later
#include "FixedStyle.h"

#include "DeferredIconEngine.h"

#include <QPointer>
#include <QStyleFactory>

namespace tumbo {

FixedStyle::FixedStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QIcon FixedStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                               const QWidget* widget) const
{
    if (standardIcon != SP_ToolBarHorizontalExtensionButton &&
        standardIcon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // The option, if any, is gone by then; the widget gives the direction the arrows point in.
    const QPointer<QStyle> base = baseStyle();
    const QPointer<const QWidget> asking = widget;
    return QIcon(new DeferredIconEngine([base, asking, standardIcon] {
        return base ? base->standardIcon(standardIcon, nullptr, asking.data()) : QIcon();
    }));
}

} // namespace tumbo
