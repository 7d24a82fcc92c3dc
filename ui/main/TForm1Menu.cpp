// SPDX-License-Identifier: GPL-3.0-or-later
#include "TForm1.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace tumbo {

namespace {

QAction* command(QMenu* menu, const char* name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void runIfSet(const std::function<void()>& command)
{
    if (command)
        command();
}

} // namespace

void TForm1::buildMenu()
{
    QMenu* game = menuBar()->addMenu(tr("&Game"));
    game->setObjectName(QStringLiteral("Game1"));
    m_new1 = command(game, "New1", tr("&New"));
    connect(m_new1, &QAction::triggered, this, &TForm1::New1Click);
    connect(command(game, "PlayOnline", tr("Play &Online...")), &QAction::triggered, this,
            [this] { runIfSet(m_commands.playOnline); });
    QAction* keepForLater = command(game, "KeepForLater1", tr("&Keep for Later and Exit"));
    keepForLater->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(keepForLater, &QAction::triggered, this, &TForm1::KeepForLater1Click);
    connect(command(game, "Exit1", tr("E&xit")), &QAction::triggered, this, &TForm1::Exit1Click);

    QMenu* players = menuBar()->addMenu(tr("&Players"));
    players->setObjectName(QStringLiteral("Players1"));
    connect(command(players, "AddaPlayer1", tr("&Add to PlayerFile")), &QAction::triggered, this,
            [this] { runIfSet(m_commands.addPlayers); });
    m_pickForPlay1 = command(players, "PickforPlay1", tr("&Pick for Play"));
    connect(m_pickForPlay1, &QAction::triggered, this,
            [this] { runIfSet(m_commands.pickForPlay); });

    QMenu* sounds = menuBar()->addMenu(tr("&Sounds"));
    sounds->setObjectName(QStringLiteral("Sounds1"));
    m_soundOn = command(sounds, "SoundOn", tr("O&n"));
    m_soundOff = command(sounds, "SoundOff", tr("O&ff"));
    m_soundOn->setCheckable(true);
    m_soundOff->setCheckable(true);
    m_soundOn->setChecked(true);
    connect(m_soundOn, &QAction::triggered, this, &TForm1::SoundOnClick);
    connect(m_soundOff, &QAction::triggered, this, &TForm1::SoundOffClick);

    QMenu* options = menuBar()->addMenu(tr("&Options"));
    options->setObjectName(QStringLiteral("Options"));
    connect(command(options, "SColor", tr("Set &Colors")), &QAction::triggered, this,
            &TForm1::SColorClick);
    connect(command(options, "RColor", tr("&Restore Colors")), &QAction::triggered, this,
            &TForm1::RColorClick);
    connect(command(options, "DisplayStatBoard", tr("&Display Stat Board")), &QAction::triggered,
            this, [this] { runIfSet(m_commands.statBoard); });
    connect(command(options, "ScoreHistory1", tr("Score &History")), &QAction::triggered, this,
            [this] { runIfSet(m_commands.scoreHistory); });
    QAction* coach = command(options, "Coach", tr("C&oach"));
    coach->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(coach, &QAction::triggered, this, [this] { runIfSet(m_commands.coach); });
    connect(command(options, "Review", tr("Re&view")), &QAction::triggered, this,
            [this] { runIfSet(m_commands.review); });
    m_scorePreview = command(options, "ScorePreview", tr("Show Score &Previews"));
    m_scorePreview->setCheckable(true);
    connect(m_scorePreview, &QAction::triggered, this, &TForm1::ScorePreviewClick);
    buildSpeedMenu(options);

    QAction* howToPlay = menuBar()->addAction(tr("&How to Play"));
    howToPlay->setObjectName(QStringLiteral("HowToPlay"));
    howToPlay->setShortcut(QKeySequence(Qt::Key_F1));
    connect(howToPlay, &QAction::triggered, this, [this] { runIfSet(m_commands.howToPlay); });

    QAction* about = menuBar()->addAction(tr("&About"));
    about->setObjectName(QStringLiteral("About"));
    connect(about, &QAction::triggered, this, [this] { runIfSet(m_commands.about); });
}

} // namespace tumbo
