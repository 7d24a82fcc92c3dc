// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBoxes.h"

#include "ApplicationTitle.h"

#include <QCoreApplication>

namespace tumbo {

void showMessageBox(QWidget* parent, QMessageBox::Icon icon, const char* boxName,
                    const QString& text)
{
    QMessageBox box(icon, QCoreApplication::translate("ApplicationTitle", ApplicationTitle), text,
                    QMessageBox::Ok, parent);
    box.setObjectName(QString::fromLatin1(boxName));
    box.exec();
}

} // namespace tumbo
