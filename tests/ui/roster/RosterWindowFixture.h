/*
 * Runs a main window and its game inside a temporary working directory, with silent sound,
 * scripted dice and a fixed clock in place of the real ones. setUpWindow has to come before the
 * other members that use the window, and tearDownWindow gives back the working directory, which
 * the whole process shares. A test that opens a blocking dialog first creates a WhenModalOpens,
 * whose timer then fires within the dialog's own event loop and plays the user's part.
 */
#pragma once

#include "Game.h"
#include "SoundEffects.h"
#include "TForm1.h"
#include "support/FixedClock.h"
#include "support/ScriptedDice.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace tumbo::test {

class SilentPlayer : public SoundPlayer
{
public:
    void play(const std::string&, SoundMode) override {}
};

// Answers the next modal window that matches, once it is up; a box that never
// opens leaves nothing behind, since the answer goes when it goes out of scope.
class WhenModalOpens
{
public:
    using Matches = std::function<bool(QWidget*)>;

    WhenModalOpens(Matches matches, std::function<void(QWidget*)> answer)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, matches, answer] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !matches(modal))
                return;
            // Stopped before answering: the answer may itself run the event loop, and another tick
            // would then answer a second time.
            m_timer.stop();
            m_opened = true;
            answer(modal);
        });
        m_timer.start(10);
    }
    bool opened() const { return m_opened; }

    template <typename T> static Matches a()
    {
        return [](QWidget* w) { return qobject_cast<T*>(w) != nullptr; };
    }

private:
    QTimer m_timer;
    bool m_opened = false;
};

// A main window and its game in a fresh working directory, as the program has them.
class RosterWindowFixture
{
public:
    void setUpWindow()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_previousDir = QDir::currentPath();
        QDir::setCurrent(m_dir->path());
        m_player = std::make_unique<SilentPlayer>();
        m_sounds = std::make_unique<SoundGate>(*m_player);
        m_dice = std::make_unique<ScriptedDice>();
        m_clock = std::make_unique<FixedClock>();
        m_form = std::make_unique<TForm1>(*m_sounds);
        m_game = std::make_unique<Game>(*m_form, *m_sounds, *m_dice, *m_clock);
        // The window and the game need each other, so the window is built first and is told of the
        // game before StartUp runs.
        m_form->attach(*m_game);
        m_game->StartUp();
        m_form->show();
    }

    // The dialogs are the main window's children: they go first.
    void tearDownWindow(QWidget* dialog)
    {
        // Deleting null does nothing, so a test without a dialog may pass nullptr.
        delete dialog;
        m_form.reset();
        m_game.reset();
        // Left before the temporary directory is removed, as some systems refuse to delete a
        // current directory.
        QDir::setCurrent(m_previousDir);
        m_dir.reset();
    }

    template <typename T = QWidget> static T* find(QWidget* window, const QString& name)
    {
        T* found = window->findChild<T*>(name);
        if (found == nullptr)
            qFatal("no control named %s", qPrintable(name));
        return found;
    }

    // QVERIFY returns from this helper alone: a failed open marks the test as failed, yet the
    // caller carries on.
    static void writeFile(const QString& name, const QByteArray& content)
    {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // An empty file and an unreadable one give the same result.
    static QByteArray readFile(const QString& name)
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void givePicture(const QString& playerName)
    {
        QImage face(8, 8, QImage::Format_RGB32);
        face.fill(Qt::blue);
        QVERIFY(face.save(playerName + QStringLiteral(".jpg"), "JPG"));
    }

    QAction* action(const char* name)
    {
        return find<QAction>(m_form.get(), QString::fromLatin1(name));
    }

protected:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previousDir;
    std::unique_ptr<SilentPlayer> m_player;
    std::unique_ptr<SoundGate> m_sounds;
    std::unique_ptr<ScriptedDice> m_dice;
    std::unique_ptr<FixedClock> m_clock;
    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<Game> m_game;
};

} // namespace tumbo::test
