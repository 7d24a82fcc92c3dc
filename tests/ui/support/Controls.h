// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <QtTest>

namespace tumbo::test {

// The control of `window` with this object name; a missing one ends the run, since every
// step after it would fail for that alone.
template <typename T = QWidget> T* find(const QObject* window, const QString& name)
{
    T* found = window->findChild<T*>(name);
    if (found == nullptr)
        qFatal("no control named %s", qPrintable(name));
    return found;
}

inline void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

} // namespace tumbo::test
