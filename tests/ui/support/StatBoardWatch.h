// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Controls.h"
#include "TForm4.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace tumbo::test {

// What the stat board showed while it was open, and the boxes that came up over it.
struct BoardSeen
{
    QMap<QString, QString> text;
    QMap<QString, QString> spoken; // what a screen reader is told each control is called
    QMap<QString, bool> shown;
    QStringList boxes;
    QString focus;
    bool pictureLoaded = false;
    bool opened = false;
    int figuresShown = 0; // reports that the figures were up
};

enum class CloseWith
{
    OkButton,
    CloseBox,
    EnterKey,
    EscapeKey,
};

// Runs `action`, answers every box that comes up while it runs, and reads and closes the board
// when it opens; `whileOpen` looks at the rest of the program meanwhile.
inline BoardSeen watchBoard(TForm4* board, const std::function<void()>& action,
                            CloseWith closeWith = CloseWith::OkButton,
                            const std::function<void()>& whileOpen = {})
{
    BoardSeen seen;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.boxes << box->objectName() + ": " + box->text();
            box->accept();
            return;
        }
        if (modal != board || seen.opened)
            return;
        // The board turns active a moment after it is shown (and, offscreen, not again after a
        // box over it closes); until then the focus read is the main window's.
        if (!board->isActiveWindow()) {
            board->activateWindow();
            return;
        }
        seen.opened = true;
        for (QWidget* control : board->findChildren<QWidget*>()) {
            if (auto* field = qobject_cast<QLineEdit*>(control))
                seen.text[field->objectName()] = field->text();
            else if (auto* label = qobject_cast<QLabel*>(control))
                seen.text[label->objectName()] = label->text();
            seen.shown[control->objectName()] = control->isVisible();
            if (QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control))
                seen.spoken[control->objectName()] = spoken->text(QAccessible::Name);
        }
        seen.pictureLoaded = !find<QLabel>(board, "imPlayer")->pixmap().isNull();
        if (QWidget* focus = QApplication::focusWidget())
            seen.focus = focus->objectName();
        if (whileOpen)
            whileOpen();
        switch (closeWith) {
        case CloseWith::OkButton:
            QTest::mouseClick(find(board, "Button1"), Qt::LeftButton);
            break;
        case CloseWith::CloseBox:
            board->close();
            break;
        case CloseWith::EnterKey:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            break;
        case CloseWith::EscapeKey:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            break;
        }
    });
    answer.start(10);
    QSignalSpy figuresShown(board, &TForm4::figuresShown);
    action();
    seen.figuresShown = static_cast<int>(figuresShown.count());
    return seen;
}

} // namespace tumbo::test
