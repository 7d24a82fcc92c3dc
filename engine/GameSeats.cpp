// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game.h"
#include "GameView.h"
#include "TextCut.h"

namespace tumbo {

void Game::StartUp()
{
    ClearBoard();
    setRollDice(RollDiceState::Ready, false);
    m_playArea.newGameEnabled = false;
    m_view.setNewGameEnabled(false);
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        m_state.YouMissSounded[seat] = false;
        m_state.DoublerUsed[seat] = false;
        m_state.ParBonusSounded[seat] = false;
    }
    m_state.GameIdle = true;
}

void Game::ActivateSeat(int seat)
{
    for (int s = 1; s <= MaxSeats; ++s)
        setSeatMarked(s, false);
    for (int s = 1; s <= MaxSeats; ++s)
        setSeatCells(s, false);
    m_playArea.dumpersLeftVisible = false;
    m_view.setDumpersLeftVisible(false);
    m_playArea.currentPlayerText = m_state.PlayerName[seat];
    m_view.setCurrentPlayerText(m_playArea.currentPlayerText);
    setDoubler(DoublerState::Ready, !m_state.DoublerUsed[seat]);
    m_state.DoublerPending = false;
    if (m_state.DumpersLeft[seat] != 0) {
        m_playArea.dumpersLeft = m_state.DumpersLeft[seat];
        m_view.setDumpersLeft(m_playArea.dumpersLeft);
        m_playArea.dumpersLeftVisible = true;
        m_view.setDumpersLeftVisible(true);
    }
    setSeatMarked(seat, true);
    setSeatCells(seat, true);
    m_view.showPlayerPicture();
}

bool Game::SeatPlayers(const std::vector<std::string>& names)
{
    std::vector<std::string> seated;
    for (std::size_t box = 0; box < names.size() && box < MaxSeats; ++box) {
        if (!names[box].empty())
            seated.push_back(cutToCharacters(names[box], PlayerNameLength));
    }
    std::vector<std::string> averages;
    for (std::size_t i = 0; i < seated.size(); ++i) {
        const Result<std::string> average = averageTextOf(seated[i]);
        if (!average.ok()) {
            showError(average.error());
            return false;
        }
        averages.push_back(average.value());
    }

    m_state.SeatCount = static_cast<std::uint8_t>(seated.size());
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        m_state.PlayerName[seat] = seat <= m_state.SeatCount ? seated[seat - 1] : std::string();
        m_state.SeatPlayedBy[seat] = playedByName(m_state.PlayerName[seat]);
    }
    if (m_state.SeatCount == 0)
        return false;

    m_playArea.newGameEnabled = true;
    m_view.setNewGameEnabled(true);
    setRollDice(m_playArea.rollDice, true);
    for (int seat = 1; seat <= m_state.SeatCount; ++seat) {
        const std::string header = cutToCharacters(m_state.PlayerName[seat], NameHeaderLength);
        m_board.setNameHeader(seat, header);
        m_view.setNameHeader(seat, header);
        setAverageHeader(seat, averages[seat - 1]);
    }
    m_state.CurrentSeat = 1;
    setSeatMarked(1, true);
    return true;
}

} // namespace tumbo
