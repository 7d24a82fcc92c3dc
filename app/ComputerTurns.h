// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ComputerPlayers.h"
#include "ComputerPolicies.h"
#include "ComputerSpeed.h"
#include "SeatPlayer.h"
#include "WindowBlock.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <array>
#include <memory>
#include <optional>

class QDialog;

namespace tumbo {

class ColumnEnd;
class Game;
class TForm1;

// Plays the computers' seats: each step a move handed to the game, one step an interval at the
// chosen speed, while the board takes no one else's input. A question, a message or the stat
// board over the main window holds the steps until it closes; a game that changed meanwhile is
// played as it now is.
class ComputerTurns : public QObject
{
    Q_OBJECT
public:
    ComputerTurns(Game& game, TForm1& board, strategy::ComputerPolicies& policies,
                  ColumnEnd& columnEnd);

    ComputerSpeed speed() const { return m_speed; }
    void setSpeed(ComputerSpeed speed) { m_speed = speed; }
    // Milliseconds from one step to the next.
    static int stepInterval(ComputerSpeed speed);
    // How long the stat board stays up in a game of computers alone.
    static int statBoardInterval(ComputerSpeed speed);

    // The next step of the computer whose turn it is; nothing when none is to play.
    void step();
    // As a stat board opens: in a game of computers alone, the board of a column a computer's
    // move completed closes on its own.
    void statBoardOpening(QDialog& board);

signals:
    // A computer has made a move, and what it led to (a stat board, the next turn) is over.
    void played();

private:
    void seatActivated(int seat);
    void stop();
    // The strength of the computer whose turn is under way.
    std::optional<ComputerStrength> computerToPlay() const;
    bool onlyComputersSeated() const;
    void stepLater(int milliseconds);
    void boardFreed();
    void closeBoard();

    Game& m_game;
    TForm1& m_board;
    strategy::ComputerPolicies& m_policies;
    ColumnEnd& m_columnEnd;
    std::array<std::optional<strategy::SeatPlayer>, std::size(ComputerPlayers)> m_players;
    ComputerSpeed m_speed = ComputerSpeed::Normal;
    QTimer m_stepTimer;
    QTimer m_boardCloser;
    WindowBlock m_boardBlock;
    QPointer<QDialog> m_statBoard; // the stat board that closes on its own, while it is open
    std::unique_ptr<WindowBlock> m_statBoardBlock;
    bool m_stepping = false;
    bool m_stepHeld = false;       // a step came while a dialog was open
    bool m_closesOnItsOwn = false; // a computer's move completed a column in a game of computers
    bool m_closeWhenFreed = false; // the board's time is up, and a message stands over it
    bool m_stopped = false;
};

} // namespace tumbo
