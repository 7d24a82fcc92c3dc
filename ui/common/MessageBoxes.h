// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace tumbo {

// A box with an OK button under the program's title, shown modally over `parent`; returns when
// the user has closed it. boxName is its object name, by which tests tell the boxes apart.
void showMessageBox(QWidget* parent, QMessageBox::Icon icon, const char* boxName,
                    const QString& text);

} // namespace tumbo
