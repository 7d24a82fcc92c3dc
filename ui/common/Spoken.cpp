// SPDX-License-Identifier: GPL-3.0-or-later
#include "Spoken.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

namespace tumbo {

// Builds an accessible name from a label and a value, and rebuilds it whenever the control signals
// a change, so the two stay in step without further calls.
QString Spoken::nameWithValue(const QString& what, const QString& value)
{
    const QString shown = value.trimmed();
    return tr("%1: %2").arg(what, shown.isEmpty() ? tr("empty") : shown);
}

void Spoken::setName(QWidget* control, const QString& name)
{
    if (control->accessibleName() != name)
        control->setAccessibleName(name);
}

void Spoken::followValue(QLineEdit* field, const QString& what)
{
    const auto follow = [field, what](const QString& text) {
        setName(field, nameWithValue(what, text));
    };
    // The signal reports only later changes, so what the box or field shows already is named here
    // first.
    follow(field->text());
    QObject::connect(field, &QLineEdit::textChanged, field, follow);
}

void Spoken::followValue(QComboBox* box, const QString& what)
{
    const auto follow = [box, what](const QString& text) {
        setName(box, nameWithValue(what, text));
    };
    follow(box->currentText());
    // The box is also the context object: the connection ends with it, so the captured pointer is
    // not used afterwards.
    QObject::connect(box, &QComboBox::currentTextChanged, box, follow);
}

} // namespace tumbo
