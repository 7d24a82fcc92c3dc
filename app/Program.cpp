// SPDX-License-Identifier: GPL-3.0-or-later
#include "Program.h"

#include "DialogCommands.h"
#include "FailureText.h"
#include "FirstPaint.h"
#include "PictureImport.h"
#include "PlayPosition.h"
#include "PreviewSetting.h"
#include "RosterFile.h"
#include "SettingsFile.h"
#include "SpeedSetting.h"

namespace tumbo {

Program::Program(SoundPlayer& player, DiceRandom& random, const Clock& clock,
                 SettingsFile& settings, CoachTable::Sources coachTable,
                 QStringList moduleDirectories)
    : m_sounds(player), m_settings(settings), m_dice(random),
      m_game(m_form1, m_sounds, m_dice, clock), m_coachTable(std::move(coachTable)),
      m_policies([this] { return coachParts(); }),
      m_scoreHistory(&m_form1, std::move(moduleDirectories))
{
    m_form1.attach(m_game);
    m_decisions.follow(m_game);
    WindowColors& colors = m_form1.windowColors();
    colors.add(&m_form2, TForm2::designColor());
    colors.add(&m_form3, TForm3::designColor());
    colors.add(&m_form4, TForm4::designColor());
    colors.add(&m_aboutBox, TAboutBox::designColor());
    colors.add(&m_online, OnlineWindow::designColor());

    TForm1::Commands commands;
    commands.addPlayers = [this] { AddaPlayer1Click(m_form3, m_game); };
    commands.pickForPlay = [this] {
        PickforPlay1Click(m_form2, m_form1, m_game);
        followPlay();
    };
    commands.statBoard = [this] { DisplayStatBoardClick(m_form4, m_game); };
    commands.moveTaken = [this](const MoveOutcome& outcome) { m_columnEnd.moveTaken(outcome); };
    commands.scoreHistory = [this] { ScoreHistory1Click(m_scoreHistory, m_game); };
    commands.howToPlay = [this] { m_howToPlay.showRules(); };
    commands.about = [this] { m_aboutBox.AboutClick(m_version); };
    commands.playOnline = [this] { PlayOnline1Click(m_online, m_form1); };
    commands.coach = [this] {
        m_coach.showCoach();
        followPlay();
    };
    commands.review = [this] { showReview(); };
    commands.computerSpeed = [this](ComputerSpeed speed) {
        writeComputerSpeed(m_settings, speed);
        m_computerTurns.setSpeed(speed);
    };
    commands.scorePreview = [this](bool on) {
        const Status kept = writeScorePreview(m_settings, on);
        return kept.ok() ? QString() : FailureText::of(kept.error());
    };
    commands.keepForLater = [this] { return keepForLater(); };
    m_form1.setCommands(std::move(commands));
    m_form1.setScorePreview(readScorePreview(m_settings));
    const ComputerSpeed speed = readComputerSpeed(m_settings);
    m_form1.setComputerSpeed(speed);
    m_computerTurns.setSpeed(speed);

    QObject::connect(&m_form1, &TForm1::played, &m_coach, [this] { followPlay(); });
    QObject::connect(&m_computerTurns, &ComputerTurns::played, &m_coach, [this] { followPlay(); });
    m_coach.setPlaySource([this] { return strategy::playOf(m_game); });
    QObject::connect(&m_coach, &CoachWindow::rerollsAdvised, &m_form1,
                     &TForm1::markDiceToRollAgain);
    QObject::connect(&m_form1, &TForm1::closing, &m_coach, &QWidget::close);
    QObject::connect(&m_form1, &TForm1::closing, &m_online, &QWidget::close);
    keepGames();
}

strategy::CoachParts Program::coachParts()
{
    m_coachTable.prepare();
    if (m_coachTable.state() != CoachTable::State::Ready)
        return {};
    return {&m_coachTable.model(), &m_coachTable.table()};
}

QString Program::playerIn(int seat) const
{
    if (seat < 1 || seat > MaxSeats)
        return QString();
    return QString::fromStdString(m_game.state().PlayerName[seat]);
}

void Program::followPlay()
{
    const GamePosition now = strategy::playOf(m_game);
    m_coach.follow(now, playerIn(now.currentSeat));
    const int completed = m_decisions.lastCompletedSeat();
    if (completed != m_reviewed) {
        m_reviewed = completed;
        if (completed != 0 && m_coach.isVisible())
            m_coach.showReview(playerIn(completed), m_decisions.decisions(completed));
    }
}

void Program::showColumnStatBoard()
{
    m_computerTurns.statBoardOpening(m_form4);
    DisplayStatBoardClick(m_form4, m_game);
}

// The last column completed, or before any has the seat at play, so far.
void Program::showReview()
{
    followPlay();
    const int completed = m_decisions.lastCompletedSeat();
    const int seat = completed != 0 ? completed : m_game.state().CurrentSeat;
    if (seat < 1 || seat > MaxSeats)
        return;
    m_coach.showReview(playerIn(seat), m_decisions.decisions(seat));
}

void Program::start()
{
    StartUp();
    if (!goOnWithKeptGame())
        PickforPlay1Click(m_form2, m_form1, m_game);
    followPlay();
}

void Program::StartUp()
{
    m_version = ReadVersionInfo();
    m_form1.setWindowTitle(mainWindowCaption(m_version));
    m_game.StartUp();
    PictureImport::removeLeftovers();
    // The board is on screen, as the start has set it, before the first dialog is made: the
    // player sees the game at once.
    showAndWaitUntilPainted(m_form1);
    // A roster that cannot be read counts as empty, so the player can still add names.
    const Result<std::size_t> rosterLines = countRosterLines();
    if (!rosterLines.ok() || rosterLines.value() == 0) {
        m_game.setPickForPlayEnabled(false);
        AddaPlayer1Click(m_form3, m_game);
    }
}

} // namespace tumbo
