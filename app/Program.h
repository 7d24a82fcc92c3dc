// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CoachTable.h"
#include "CoachWindow.h"
#include "ColumnEnd.h"
#include "ComputerPolicies.h"
#include "ComputerTurns.h"
#include "DecisionLog.h"
#include "FixedLook.h"
#include "Game.h"
#include "GameKeeper.h"
#include "HowToPlayWindow.h"
#include "KeptGameCheck.h"
#include "KeptGameFile.h"
#include "LazyHistoryChart.h"
#include "OnlineSession.h"
#include "OnlineWindow.h"
#include "SoundEffects.h"
#include "TAboutBox.h"
#include "TForm1.h"
#include "TForm2.h"
#include "TForm3.h"
#include "TForm4.h"
#include "VInfoF.h"

#include <memory>

namespace tumbo {

class Clock;
class DiceRandom;
class SettingsFile;

// The whole program: the game, its sounds, its windows and the computer players, made once
// for the run. The sound, the dice, the clock, the settings and where the coach's table lies
// come from outside, so tests can script them.
class Program
{
public:
    // moduleDirectories: where to look for the score chart's module, in order.
    Program(SoundPlayer& player, DiceRandom& random, const Clock& clock, SettingsFile& settings,
            CoachTable::Sources coachTable = {}, QStringList moduleDirectories = {});

    TForm1& mainWindow() { return m_form1; }
    Game& game() { return m_game; }
    CoachWindow& coachWindow() { return m_coach; }
    ComputerTurns& computerTurns() { return m_computerTurns; }
    GameKeeper& gameKeeper() { return m_keeper; }

    // Prepares the game, shows the main window and asks for the first players.
    void start();
    void StartUp();

private:
    // The coach's window follows play; the decision log hears every move from the game itself,
    // whether the window is open or not, since the review needs the whole game.
    void followPlay();
    void showReview();
    // The stat board of the column just completed, before the next seat's turn begins.
    void showColumnStatBoard();
    QString playerIn(int seat) const;
    // The best computer player plays from the coach's table, made ready on its first turn.
    strategy::CoachParts coachParts();
    // The folder's unfinished game: kept after every move, offered at the start.
    void keepGames();
    // true when the player went on with a kept game.
    bool goOnWithKeptGame();
    void rebuildKeptGame(const KeptGame& kept);
    void tellUnkeptGame(const FoundKeptGame& found);
    QString keepForLater();
    std::uint64_t rulesFingerprint();

    // Before any window: each is made in the program's own look, whatever the desktop's theme.
    struct LookFirst
    {
        LookFirst() { applyFixedLook(); }
    } m_look;
    SoundGate m_sounds;
    VersionInfo m_version;
    SettingsFile& m_settings;
    ReplayableDice m_dice;

    // The windows, in the order they are made; the dialogs stand over the main window.
    TForm1 m_form1{m_sounds};
    Game m_game;
    KeptGameFile m_keptFile;
    GameKeeper m_keeper{m_game, m_keptFile, [this] { return rulesFingerprint(); }};
    bool m_keepingFailureTold = false;
    TForm2 m_form2{&m_form1};
    TAboutBox m_aboutBox{&m_form1};
    HowToPlayWindow m_howToPlay{&m_form1};
    TForm3 m_form3{&m_form1};
    TForm4 m_form4{m_sounds, &m_form1};
    CoachTable m_coachTable;
    CoachWindow m_coach{m_coachTable, &m_form1};
    strategy::DecisionLog m_decisions;
    int m_reviewed = 0; // the seat whose completed column the coach was last shown
    strategy::ComputerPolicies m_policies;
    ColumnEnd m_columnEnd{m_game, [this] { showColumnStatBoard(); }};
    ComputerTurns m_computerTurns{m_game, m_form1, m_policies, m_columnEnd};
    LazyHistoryChart m_scoreHistory;
    OnlineWindow m_online{&m_form1};
    OnlineSession m_onlineSession{m_online};
    std::unique_ptr<strategy::Model> m_rulesModel;
};

} // namespace tumbo
