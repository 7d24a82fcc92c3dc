// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the game's start: a bare Qt Widgets window of the main window's size and
// widget count: its menu bar, read-only line edits, labels, push and radio buttons. The counts
// may be given: minimal_first_window [LINE_EDITS LABELS PUSH_BUTTONS RADIO_BUTTONS].
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <cstdlib>

namespace {

int count(int argc, char* argv[], int index, int otherwise)
{
    return index < argc ? std::atoi(argv[index]) : otherwise;
}

void addMenu(QMainWindow& window, const char* title, std::initializer_list<const char*> actions)
{
    QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
    for (const char* action : actions)
        menu->addAction(QString::fromLatin1(action));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int lineEdits = count(argc, argv, 1, 104);
    const int labels = count(argc, argv, 2, 40);
    const int pushButtons = count(argc, argv, 3, 2);
    const int radioButtons = count(argc, argv, 4, 6);

    QMainWindow window;
    addMenu(window, "&Game", {"&New", "E&xit"});
    addMenu(window, "&Players", {"&Add to PlayerFile", "&Pick for Play"});
    addMenu(window, "&Sounds", {"O&n", "O&ff"});
    addMenu(window, "&Options", {"Set &Colors", "&Restore Colors", "&Display Stat Board"});
    window.menuBar()->addAction(QStringLiteral("&About"));
    auto* client = new QWidget(&window);
    client->setFixedSize(636, 430);
    for (int i = 0; i < lineEdits; ++i) {
        auto* edit = new QLineEdit(client);
        edit->setReadOnly(true);
        edit->setGeometry(10 + 40 * (i % 12), 30 + 19 * (i / 12), 32, 17);
    }
    for (int i = 0; i < labels; ++i) {
        auto* label = new QLabel(QStringLiteral("Label %1").arg(i), client);
        label->setGeometry(500 + 60 * (i % 2), 10 + 20 * (i / 2), 56, 17);
    }
    for (int i = 0; i < pushButtons; ++i)
        (new QPushButton(QStringLiteral("Button %1").arg(i), client))
            ->setGeometry(10 + 90 * i, 400, 85, 27);
    for (int i = 0; i < radioButtons; ++i)
        (new QRadioButton(client))->setGeometry(10 + 52 * i, 10, 14, 14);
    window.setCentralWidget(client);
    window.show();
    return app.exec();
}
