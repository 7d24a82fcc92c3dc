// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the game's start: the smallest Qt Widgets program with a
// menu and a hundred read-only line edits.
#include "QuitOnFirstPaint.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&Game"))->addAction(QStringLiteral("E&xit"));
    auto* client = new QWidget(&window);
    client->setFixedSize(636, 430);
    for (int i = 0; i < 100; ++i) {
        auto* edit = new QLineEdit(client);
        edit->setReadOnly(true);
        edit->setGeometry(10 + 40 * (i % 10), 10 + 20 * (i / 10), 32, 17);
    }
    window.setCentralWidget(client);
    window.show();
    tumbo::bench::QuitOnFirstPaint quit(client);
    return app.exec();
}
