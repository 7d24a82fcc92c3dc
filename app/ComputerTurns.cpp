// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComputerTurns.h"

#include "ColumnEnd.h"
#include "Game.h"
#include "TForm1.h"

#include <QDialog>

namespace tumbo {

namespace {

// How soon a step goes on once a dialog that held it has closed, and how often a step held by
// the best's table still being made looks again.
constexpr int LookAgainInterval = 50;

} // namespace

ComputerTurns::ComputerTurns(Game& game, TForm1& board, strategy::ComputerPolicies& policies,
                             ColumnEnd& columnEnd)
    : m_game(game), m_board(board), m_policies(policies), m_columnEnd(columnEnd),
      m_boardBlock(board, [this] { boardFreed(); })
{
    m_stepTimer.setSingleShot(true);
    connect(&m_stepTimer, &QTimer::timeout, this, &ComputerTurns::step);
    m_boardCloser.setSingleShot(true);
    connect(&m_boardCloser, &QTimer::timeout, this, &ComputerTurns::closeBoard);
    connect(&board, &TForm1::seatActivated, this, &ComputerTurns::seatActivated);
    connect(&board, &TForm1::closing, this, &ComputerTurns::stop);
}

int ComputerTurns::stepInterval(ComputerSpeed speed)
{
    switch (speed) {
    case ComputerSpeed::Slow:
        return 1200;
    case ComputerSpeed::Normal:
        return 600;
    case ComputerSpeed::Fast:
        return 250;
    case ComputerSpeed::Instant:
        break;
    }
    return 0;
}

int ComputerTurns::statBoardInterval(ComputerSpeed speed)
{
    return 5 * stepInterval(speed);
}

void ComputerTurns::seatActivated(int seat)
{
    if (m_stopped)
        return;
    // Held at once: a click already on its way must not play the computer's turn.
    const bool computer = m_game.state().SeatPlayedBy[seat].kind == PlayedBy::Kind::Computer;
    m_board.setBoardHeld(computer);
    if (computer)
        stepLater(stepInterval(m_speed));
}

void ComputerTurns::stop()
{
    m_stopped = true;
    m_stepTimer.stop();
    m_board.setBoardHeld(false);
}

std::optional<ComputerStrength> ComputerTurns::computerToPlay() const
{
    const int seat = m_game.seatToPlay();
    if (seat == 0)
        return std::nullopt;
    return m_game.state().SeatPlayedBy[seat].computerStrength();
}

bool ComputerTurns::onlyComputersSeated() const
{
    const GameState& state = m_game.state();
    for (int seat = 1; seat <= state.SeatCount; ++seat) {
        if (state.SeatPlayedBy[seat].kind != PlayedBy::Kind::Computer)
            return false;
    }
    return state.SeatCount > 0;
}

void ComputerTurns::stepLater(int milliseconds)
{
    m_stepTimer.start(milliseconds);
}

void ComputerTurns::step()
{
    if (m_stopped || m_stepping)
        return;
    // A question, a dialog or a message is open, perhaps about this very game: wait for it.
    if (m_boardBlock.blocked()) {
        m_stepHeld = true;
        return;
    }
    const std::optional<ComputerStrength> strength = computerToPlay();
    m_board.setBoardHeld(strength.has_value());
    if (!strength)
        return;
    strategy::Policy* policy = m_policies.policy(*strength);
    if (policy == nullptr) {
        stepLater(LookAgainInterval);
        return;
    }
    std::optional<strategy::SeatPlayer>& player = m_players[static_cast<std::size_t>(*strength)];
    if (!player)
        player.emplace(*policy);
    const std::optional<Move> move = strategy::moveOf(player->next(m_game.position()));
    MoveOutcome outcome;
    m_stepping = true;
    if (move)
        outcome = m_game.take(*move);
    m_stepping = false;
    m_closesOnItsOwn = onlyComputersSeated();
    m_columnEnd.moveTaken(outcome);
    m_closesOnItsOwn = false;
    emit played();
    if (computerToPlay())
        stepLater(stepInterval(m_speed));
    else
        m_board.setBoardHeld(false);
}

void ComputerTurns::boardFreed()
{
    if (m_stepHeld && !m_stopped) {
        m_stepHeld = false;
        stepLater(LookAgainInterval);
    }
}

void ComputerTurns::statBoardOpening(QDialog& board)
{
    if (!m_closesOnItsOwn)
        return;
    if (m_statBoard != &board) {
        m_statBoard = &board;
        m_statBoardBlock = std::make_unique<WindowBlock>(board, [this] {
            if (m_closeWhenFreed)
                closeBoard();
        });
        connect(&board, &QDialog::finished, this, [this] {
            m_boardCloser.stop();
            m_closeWhenFreed = false;
        });
    }
    m_boardCloser.start(statBoardInterval(m_speed));
}

void ComputerTurns::closeBoard()
{
    m_closeWhenFreed = false;
    if (!m_statBoard)
        return;
    // A message over the board is a person's to read: the board closes once it is.
    if (m_statBoardBlock->blocked())
        m_closeWhenFreed = true;
    else
        m_statBoard->reject();
}

} // namespace tumbo
