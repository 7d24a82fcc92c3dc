// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Controls.h"
#include "Game.h"
#include "WindowHarness.h"
#include "support/ScriptedDice.h"

#include <QAccessible>
#include <QLineEdit>
#include <QStatusBar>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

namespace tumbo::test {

// The main window with a game started on it, for the tests of what the board shows beyond the
// game's own texts: keys, looks and what screen readers hear.
class BoardFixture
{
public:
    BoardFixture() : m_window(std::make_unique<WindowHarness>()) {}

    [[nodiscard]] bool showExposed() { return m_window->showExposed(); }
    WindowHarness& window() { return *m_window; }
    Game& game() { return m_window->game(); }
    const GameState& state() { return m_window->game().state(); }

    // Seats the players and starts the game with seat 1's first roll, as "35361 gpggp".
    void startGame(const std::vector<std::string>& names, const char* firstRoll = "35361 gpggp")
    {
        m_window->dice().queueRoll(firstRoll);
        QVERIFY(m_window->form().seatPlayers(names));
        m_window->game().NewGame();
    }

    template <typename T = QWidget> T* find(const QString& name) { return m_window->find<T>(name); }
    QLineEdit* cell(int seat, const char* row)
    {
        return find<QLineEdit>(QStringLiteral("P%1%2").arg(seat).arg(QLatin1String(row)));
    }

    // What a screen reader is told a control is called, through Qt's accessibility interface.
    static QString spokenName(QObject* control)
    {
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
        return spoken != nullptr ? spoken->text(QAccessible::Name) : QStringLiteral("<none>");
    }
    // The text a screen reader reads out of a text control.
    static QString spokenText(QObject* control)
    {
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(control)->textInterface();
        return text != nullptr ? text->text(0, text->characterCount()) : QStringLiteral("<none>");
    }
    // The status line that screen readers follow: the news of the last event.
    QString announced() { return spokenName(find<QStatusBar>(QStringLiteral("Announcements"))); }

    // Enters the turn's dice in the row, after queueing the roll the next turn begins with; and
    // lets the event end, as every click does in play.
    void enter(int seat, const char* row, const char* nextRoll = "12345 gpgpg")
    {
        m_window->dice().queueRoll(nextRoll);
        click(cell(seat, row));
        QCoreApplication::processEvents();
    }

    // Plays every seat's fifteen turns, each entering "12345 gpgpg" (100 points in all) but where
    // `sixes` gives a seat other dice for its Sixes.
    void playToTheEnd(const std::vector<std::string>& sixes)
    {
        static const char* const rows[] = {"Ones",  "Twos",  "Threes", "Fours",  "Fives",
                                           "Sixes", "3K",    "4K",     "FH",     "Fl",
                                           "Str",   "Tumbo", "Dumper", "Dumper", "Dumper"};
        const int seats = static_cast<int>(sixes.size());
        for (int turn = 0; turn < 15; ++turn) {
            for (int seat = 1; seat <= seats; ++seat) {
                // The roll for the next turn: the next seat's, or the first seat's next round.
                const bool nextIsSixes = seat == seats ? turn + 1 == 5 : turn == 5;
                const int nextSeat = seat == seats ? 1 : seat + 1;
                enter(seat, rows[turn],
                      nextIsSixes ? sixes[static_cast<std::size_t>(nextSeat - 1)].c_str()
                                  : "12345 gpgpg");
            }
        }
    }

private:
    std::unique_ptr<WindowHarness> m_window;
};

} // namespace tumbo::test
