// SPDX-License-Identifier: GPL-3.0-or-later
#include "Passage.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace tumbo {

namespace {

class HeadingAccessible : public QAccessibleWidget
{
public:
    explicit HeadingAccessible(QWidget* heading) : QAccessibleWidget(heading, QAccessible::Heading)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// Headings get their role; paragraphs are read as the toolkit reads any label.
QAccessibleInterface* passageAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("tumbo::Passage"))
        return nullptr;
    auto* passage = qobject_cast<Passage*>(object);
    if (passage == nullptr || passage->kind() != Passage::Kind::Heading)
        return nullptr;
    return new HeadingAccessible(passage);
}

} // namespace

Passage::Passage(Kind kind, const QString& text, QWidget* parent)
    : QLabel(text, parent), m_kind(kind)
{
    static const bool factoryInstalled = (QAccessible::installFactory(passageAccessible), true);
    Q_UNUSED(factoryInstalled);
    setWordWrap(true);
    setFocusPolicy(Qt::TabFocus);
    setTextFormat(Qt::PlainText);
    // Room for the focus frame around the words.
    setContentsMargins(3, 2, 3, 2);
    if (kind == Kind::Heading) {
        QFont bold = font();
        bold.setBold(true);
        bold.setPixelSize(bold.pixelSize() > 0 ? bold.pixelSize() + 3 : 16);
        setFont(bold);
    }
}

void Passage::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.backgroundColor = palette().color(backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}

} // namespace tumbo
