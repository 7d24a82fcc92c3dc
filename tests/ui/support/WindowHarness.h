// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Controls.h"
#include "FixedLook.h"
#include "Game.h"
#include "RecordingPlayer.h"
#include "SoundEffects.h"
#include "TForm1.h"
#include "support/FixedClock.h"
#include "support/ScriptedDice.h"

#include <QAction>
#include <QDir>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <memory>
#include <vector>

namespace tumbo::test {

// A main window and its started game in a fresh working directory, as the program has them,
// with recording and scripted stand-ins for the speakers, the dice and the clock.
class WindowHarness
{
public:
    WindowHarness()
    {
        applyFixedLook();
        QDir::setCurrent(m_dir.path());
        m_form = std::make_unique<TForm1>(m_sounds);
        m_game = std::make_unique<Game>(*m_form, m_sounds, m_dice, m_clock);
        m_form->attach(*m_game);
        // With no program to show the stat board, a completed column is handed on at once.
        TForm1::Commands commands;
        commands.moveTaken = [this](const MoveOutcome&) {
            if (m_game->handOverDue())
                m_game->take(Move::next());
        };
        m_form->setCommands(commands);
        m_game->StartUp();
    }
    // The windows over the main window go first, then the main window, then the game they
    // show, and all of them before their directory.
    ~WindowHarness()
    {
        for (const QPointer<QWidget>& window : m_adopted)
            delete window.data();
        m_form.reset();
        m_game.reset();
        QDir::setCurrent(m_previousDir);
    }
    WindowHarness(const WindowHarness&) = delete;
    WindowHarness& operator=(const WindowHarness&) = delete;

    // Shows the main window; false when the window system never exposes it.
    [[nodiscard]] bool showExposed()
    {
        m_form->show();
        return QTest::qWaitForWindowExposed(m_form.get());
    }

    // Takes a window made over the main window, such as one of its dialogs, to delete it
    // first; one the test deletes itself is left alone.
    template <typename W> W* adopt(W* window)
    {
        m_adopted.emplace_back(window);
        return window;
    }

    TForm1& form() { return *m_form; }
    Game& game() { return *m_game; }
    RecordingPlayer& player() { return m_player; }
    SoundGate& sounds() { return m_sounds; }
    ScriptedDice& dice() { return m_dice; }
    FixedClock& clock() { return m_clock; }

    template <typename T = QWidget> T* find(const QString& name) const
    {
        return test::find<T>(m_form.get(), name);
    }
    QAction* action(const QString& name) const { return find<QAction>(name); }

private:
    QString m_previousDir = QDir::currentPath();
    QTemporaryDir m_dir;
    RecordingPlayer m_player;
    SoundGate m_sounds{m_player};
    ScriptedDice m_dice;
    FixedClock m_clock;
    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<Game> m_game;
    std::vector<QPointer<QWidget>> m_adopted;
};

} // namespace tumbo::test
