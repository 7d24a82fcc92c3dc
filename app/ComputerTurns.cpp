// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComputerTurns.h"

#include "Game.h"
#include "TForm1.h"

#include <QApplication>
#include <QDialog>

namespace tumbo {

namespace {

// How often a step held by a dialog, or by the best's table still being made, looks again.
constexpr int LookAgainInterval = 50;

} // namespace

ComputerTurns::ComputerTurns(Game& game, TForm1& board, strategy::ComputerPolicies& policies)
    : m_game(game), m_board(board), m_policies(policies)
{
    m_stepTimer.setSingleShot(true);
    connect(&m_stepTimer, &QTimer::timeout, this, &ComputerTurns::step);
    m_boardCloser.setSingleShot(true);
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
    const GameState& state = m_game.state();
    if (state.GameIdle || state.CurrentSeat < 1 || state.CurrentSeat > state.SeatCount)
        return std::nullopt;
    // A column waiting for its record is a person's to try again, whoever's it is: a computer
    // would only fail the same way.
    if (m_game.waitingRecord() || m_game.columnComplete(state.CurrentSeat))
        return std::nullopt;
    return state.SeatPlayedBy[state.CurrentSeat].computerStrength();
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
    if (QApplication::activeModalWidget() != nullptr) {
        stepLater(LookAgainInterval);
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
    m_stepping = true;
    takeStep(player->next(m_game.position()));
    m_stepping = false;
    if (computerToPlay())
        stepLater(stepInterval(m_speed));
    else
        m_board.setBoardHeld(false);
}

void ComputerTurns::takeStep(const strategy::TurnStep& step)
{
    if (const std::optional<Move> move = strategy::moveOf(step))
        m_board.takeMove(*move);
}

void ComputerTurns::statBoardOpening(QDialog& board)
{
    if (!m_stepping || !onlyComputersSeated())
        return;
    m_boardCloser.disconnect();
    connect(&m_boardCloser, &QTimer::timeout, this, [this, &board] { closeBoard(board); });
    connect(&board, &QDialog::finished, &m_boardCloser, &QTimer::stop, Qt::UniqueConnection);
    m_boardCloser.start(statBoardInterval(m_speed));
}

void ComputerTurns::closeBoard(QDialog& board)
{
    // A message over the board is a person's to read.
    if (QApplication::activeModalWidget() != &board) {
        m_boardCloser.start(LookAgainInterval);
        return;
    }
    board.reject();
}

} // namespace tumbo
