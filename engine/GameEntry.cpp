// SPDX-License-Identifier: GPL-3.0-or-later
#include "CategoryRules.h"
#include "Game.h"
#include "GameView.h"
#include "Rules.h"

namespace tumbo {

int Game::CategoryScore(BoardRow row)
{
    const RowValue result = valueInRow(row, m_state.Dice, m_state.DiceColors);
    if (result.sound != nullptr)
        play(result.sound);
    return result.value;
}

void Game::CellClicked(int seat, BoardRow row)
{
    if (m_state.GameIdle || !isClickable(row))
        return;
    if (!mayEnter(seatPosition(seat), row)) {
        play(sound::Doh);
        return;
    }
    SortDice();
    EnterScore(seat, row);
    m_state.DoublerPending = false;
    UpdateTotals();
    CheckUpperReach();
    NextTurn();
}

void Game::EnterScore(int seat, BoardRow row)
{
    const EntryOutcome entry = enterScore(seatPosition(seat), row, m_state.Dice, m_state.DiceColors,
                                          m_state.DoublerPending);
    for (const char* name : entry.sounds)
        play(name);
    auto& scores = m_state.RowScores[seat];
    m_state.DumpersLeft[seat] = entry.after.dumpersLeft;
    m_state.DoublerUsed[seat] = entry.after.doublerUsed;
    if (entry.tumboBonus > 0) {
        scores[BoardRow::Tumbo] = entry.after.scores[BoardRow::Tumbo];
        // The bonus shows alone until the totals show the row's whole worth.
        WriteCellText(seat, BoardRow::Tumbo, cellTextOf(entry.tumboBonus));
    }
    scores[row] = entry.rowValue;
    m_state.ScoreText = cellTextOf(entry.rowValue);
    WriteCellText(seat, row, m_state.ScoreText);
}

void Game::btnDoublerClick()
{
    m_state.DoublerPending = !m_state.DoublerPending;
    setDoubler(m_state.DoublerPending ? DoublerState::Pending : DoublerState::Ready);
}

} // namespace tumbo
