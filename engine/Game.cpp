// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game.h"

#include "GameView.h"
#include "Rules.h"

namespace tumbo {

Game::Game(GameView& view, SoundGate& sounds, DiceRandom& random, const Clock& clock)
    : m_view(view), m_sounds(sounds), m_random(random), m_clock(clock)
{
}

void Game::ClearBoard()
{
    m_board.clearCells();
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        for (int row = 1; row <= RowCount; ++row)
            m_view.setCellText(seat, rowFromCode(row), std::string());
    }
}

std::string Game::ReadCellText(int seat, BoardRow row) const
{
    return cutCellText(m_board.cellText(seat, row));
}

void Game::WriteCellText(int seat, BoardRow row, const std::string& text)
{
    m_board.setCellText(seat, row, text);
    m_view.setCellText(seat, row, text);
}

SeatPosition Game::seatPosition(int seat) const
{
    SeatPosition position;
    position.scores = m_state.RowScores[seat];
    for (int code = 1; code <= RowCount; ++code) {
        const BoardRow row = rowFromCode(code);
        position.entered[row] = isClickable(row) && cellUsed(seat, row);
    }
    position.dumpersLeft = m_state.DumpersLeft[seat];
    position.doublerUsed = m_state.DoublerUsed[seat];
    return position;
}

GamePosition Game::position() const
{
    GamePosition game;
    game.seatCount = m_state.SeatCount;
    game.currentSeat = m_state.CurrentSeat;
    for (int seat = 1; seat <= m_state.SeatCount; ++seat)
        game.seats[seat] = seatPosition(seat);
    game.turn = turnPosition();
    return game;
}

TurnPosition Game::turnPosition() const
{
    return {m_state.Dice, m_state.DiceColors, m_state.RollFlags, m_state.RollCount,
            m_state.DoublerPending};
}

void Game::setRollDice(RollDiceState state, bool enabled)
{
    m_playArea.rollDiceEnabled = enabled;
    m_view.setRollDiceEnabled(enabled);
    m_playArea.rollDice = state;
    m_view.setRollDiceState(state);
}

void Game::setDoubler(DoublerState state)
{
    m_playArea.doubler = state;
    m_view.setDoublerState(state);
}

void Game::setDoubler(DoublerState state, bool visible)
{
    m_playArea.doublerVisible = visible;
    m_view.setDoublerVisible(visible);
    setDoubler(state);
}

void Game::setPickForPlayEnabled(bool enabled)
{
    m_playArea.pickForPlayEnabled = enabled;
    m_view.setPickForPlayEnabled(enabled);
}

void Game::hideDumpersLeft()
{
    m_playArea.dumpersLeftVisible = false;
    m_view.setDumpersLeftVisible(false);
}

void Game::setSeatCells(int seat, bool enabled)
{
    m_board.setCellsEnabled(seat, enabled);
    m_view.setCellsEnabled(seat, enabled);
}

void Game::setSeatMarked(int seat, bool marked)
{
    m_board.setSeatMarked(seat, marked);
    m_view.setSeatMarked(seat, marked);
}

void Game::setColumnVisible(int seat, bool visible)
{
    m_board.setColumnShown(seat, visible);
    m_view.setColumnVisible(seat, visible);
}

void Game::setAverageHeader(int seat, const std::string& text)
{
    m_board.setAverageHeader(seat, text);
    m_view.setAverageHeader(seat, text);
}

} // namespace tumbo
