// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogParts.h"

#include "Fonts.h"
#include "Labels.h"
#include "WindowColors.h"
#include "WindowPlacement.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QLabel>
#include <QStyledItemDelegate>

namespace tumbo {

namespace {

class FixedHeightDelegate : public QStyledItemDelegate
{
public:
    FixedHeightDelegate(int pixels, QObject* parent) : QStyledItemDelegate(parent), m_pixels(pixels)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(m_pixels);
        return size;
    }

private:
    int m_pixels;
};

} // namespace

void makeFixedDialog(QDialog* dialog, const QSize& clientSize)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dialog->setFont(windowFont());
    dialog->setFixedSize(clientSize);
    dialog->setSizeGripEnabled(false);
    placeOverOwner(dialog);
}

QLabel* placeTitle(QWidget* parent, const QString& text, const QRect& geometry)
{
    QLabel* title =
        placeLabel(parent, "label1", text, geometry, designFont(QStringLiteral("Bandstand"), 21));
    title->setAlignment(Qt::AlignCenter);
    setTextColor(title, QColor(0, 0, 255));
    return title;
}

void setItemHeight(QAbstractItemView* view, int pixels)
{
    view->setItemDelegate(new FixedHeightDelegate(pixels, view));
}

} // namespace tumbo
