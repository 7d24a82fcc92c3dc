// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game.h"
#include "GameView.h"
#include "Rules.h"

namespace tumbo {

Result<std::vector<std::string>> Game::averagesOfSeats() const
{
    std::vector<std::string> averages;
    for (int seat = 1; seat <= m_state.SeatCount; ++seat) {
        const Result<std::string> average = SeatAverageText(seat);
        if (!average.ok())
            return Status::failure(average.error());
        averages.push_back(average.value());
    }
    return averages;
}

// Picking players starts their game at once, whatever game was running.
void Game::NewGame()
{
    startGame();
}

bool Game::startGame()
{
    if (m_state.SeatCount == 0)
        return false;
    // Read every average first: a history that cannot be read stops the new
    // game before anything of the old one is cleared.
    const Result<std::vector<std::string>> averages = averagesOfSeats();
    if (!averages.ok()) {
        showError(averages.error());
        return false;
    }
    startGameWith(averages.value());
    return true;
}

void Game::startGameWith(const std::vector<std::string>& averages)
{
    if (m_outcome != nullptr)
        m_outcome->gameStarted = true;
    m_state.RollCount = 0;
    m_recorded.fill(false);
    setWaitingRecord(std::nullopt);
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        m_state.YouMissSounded[seat] = false;
        m_state.ParBonusSounded[seat] = false;
        m_state.DoublerUsed[seat] = false;
        m_state.DumpersLeft[seat] = DumpersPerGame;
    }
    setDoubler(DoublerState::Ready);
    SetUpBoard(averages);
    m_state.RollFlags.fill(1);
    m_state.CurrentSeat = 1;
    ActivateSeat(1);
    RollDice();
}

void Game::SetUpBoard(const std::vector<std::string>& averages)
{
    ClearBoard();
    for (int seat = 1; seat <= m_state.SeatCount; ++seat)
        m_state.RowScores[seat].fill(0);
    for (int seat = m_state.SeatCount + 1; seat <= MaxSeats; ++seat) {
        if (seat >= 2)
            setColumnVisible(seat, false);
    }
    setAverageHeader(1, averages.at(0));
    for (int seat = 2; seat <= m_state.SeatCount; ++seat) {
        setColumnVisible(seat, true);
        setAverageHeader(seat, averages.at(static_cast<std::size_t>(seat - 1)));
    }
}

bool Game::columnComplete(int seat) const
{
    return tumbo::columnComplete(seatPosition(seat));
}

void Game::NextTurn()
{
    const int seat = m_state.CurrentSeat;
    m_state.GameIdle = columnComplete(seat);
    if (m_state.GameIdle) {
        if (!m_recorded[seat]) {
            const Status recorded = AppendHistoryRecord(m_state.RowScores[seat][BoardRow::Grand]);
            if (!recorded.ok()) {
                if (m_outcome != nullptr)
                    m_outcome->columnComplete = ColumnComplete{seat, false};
                holdForRecord(seat, recorded.error());
                showError(recorded.error());
                return;
            }
            m_recorded[seat] = true;
        }
        setWaitingRecord(std::nullopt);
        if (m_outcome != nullptr)
            m_outcome->columnComplete = ColumnComplete{seat, true};
        if (!m_state.DoublerUsed[seat])
            play(sound::NeverDoubled);
        if (m_replay == nullptr)
            m_view.showStatBoard();
    }
    // A seat whose column is complete plays no more, even when a bonus
    // filled its Tumbo cell early; the game ends when every column is.
    const int next = nextSeatToPlay(position(), seat);
    if (next == 0) {
        gameOver();
        return;
    }
    m_state.GameIdle = false;
    m_state.CurrentSeat = static_cast<std::uint8_t>(next);
    ActivateSeat(next);
    ResetRollFlags();
    RollDice();
}

// The game is not over while a completed column is off file: New and closing still ask, and an
// abandon records it. Its cells are full and take nothing; Roll Dice tries the record again.
void Game::holdForRecord(int seat, const Failure& why)
{
    setWaitingRecord(WaitingRecord{seat, why});
    m_state.GameIdle = false;
    setSeatCells(seat, false);
}

void Game::setWaitingRecord(std::optional<WaitingRecord> waiting)
{
    if (waiting == m_waitingRecord)
        return;
    m_waitingRecord = std::move(waiting);
    m_view.showWaitingRecord(m_waitingRecord);
}

void Game::gameOver()
{
    if (m_outcome != nullptr)
        m_outcome->winners = winningSeats(position());
    setRollDice(RollDiceState::GameOver, false);
    m_playArea.doublerVisible = false;
    m_view.setDoublerVisible(false);
    m_playArea.newGameEnabled = true;
    m_view.setNewGameEnabled(true);
    m_playArea.pickForPlayEnabled = true;
    m_view.setPickForPlayEnabled(true);
}

} // namespace tumbo
