// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ComputerPlayers.h"
#include "ComputerPolicies.h"
#include "ComputerSpeed.h"
#include "SeatPlayer.h"

#include <QObject>
#include <QTimer>

#include <array>
#include <optional>

class QDialog;

namespace tumbo {

class Game;
class TForm1;

// Plays the computers' seats at the main window: each step through the handler that a
// person's click runs, one step an interval at the chosen speed, while the board takes no one
// else's input. A question or a dialog holds the steps until it closes; a game that changed
// meanwhile is played as it now is.
class ComputerTurns : public QObject
{
    Q_OBJECT
public:
    ComputerTurns(Game& game, TForm1& board, strategy::ComputerPolicies& policies);

    ComputerSpeed speed() const { return m_speed; }
    void setSpeed(ComputerSpeed speed) { m_speed = speed; }
    // Milliseconds from one step to the next.
    static int stepInterval(ComputerSpeed speed);
    // How long the stat board stays up in a game of computers alone.
    static int statBoardInterval(ComputerSpeed speed);

    // The next step of the computer whose turn it is; nothing when none is to play.
    void step();
    // As a stat board opens: in a game of computers alone, a board that a computer's step
    // opened closes on its own.
    void statBoardOpening(QDialog& board);

private:
    void seatActivated(int seat);
    void stop();
    // The strength of the computer whose turn is under way.
    std::optional<ComputerStrength> computerToPlay() const;
    bool onlyComputersSeated() const;
    void takeStep(const strategy::TurnStep& step);
    void stepLater(int milliseconds);
    void closeBoard(QDialog& board);

    Game& m_game;
    TForm1& m_board;
    strategy::ComputerPolicies& m_policies;
    std::array<std::optional<strategy::SeatPlayer>, std::size(ComputerPlayers)> m_players;
    ComputerSpeed m_speed = ComputerSpeed::Normal;
    QTimer m_stepTimer;
    QTimer m_boardCloser;
    bool m_stepping = false;
    bool m_stopped = false;
};

} // namespace tumbo
