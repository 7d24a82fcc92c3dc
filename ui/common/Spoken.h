// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

class QComboBox;
class QLineEdit;
class QWidget;

namespace tumbo {

// Accessible names that say what a control is and what it shows, "Seat 1 name: Ann", so that a
// screen reader hears the value and not only the control's name.
class Spoken
{
    Q_DECLARE_TR_FUNCTIONS(Spoken)

public:
    // "what: value", the value without its padding; "what: empty" when it shows nothing.
    static QString nameWithValue(const QString& what, const QString& value);

    // Sets the name only when it changes: every change is an event for the screen reader.
    static void setName(QWidget* control, const QString& name);

    // Keeps the control's name in step with what it shows from now on.
    static void followValue(QLineEdit* field, const QString& what);
    static void followValue(QComboBox* box, const QString& what);
};

} // namespace tumbo
