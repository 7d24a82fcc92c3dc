// SPDX-License-Identifier: GPL-3.0-or-later
#include "CategoryRules.h"
#include "Game.h"
#include "GameView.h"
#include "Rules.h"

namespace tumbo {

void Game::CellClicked(int seat, BoardRow row)
{
    // Only the current seat's column takes clicks; the others are disabled.
    if (m_state.GameIdle || !isClickable(row) || seat != m_state.CurrentSeat)
        return;
    take(Move::enter(row));
}

void Game::EnterScore(int seat, BoardRow row)
{
    const EntryOutcome entry = enterScore(seatPosition(seat), row, m_state.Dice, m_state.DiceColors,
                                          m_state.DoublerPending);
    if (m_outcome != nullptr)
        m_outcome->entered =
            Entered{seat, row, entry.rowValue, entry.tumboBonus, m_state.DoublerPending};
    m_state.DumpersLeft[seat] = entry.after.dumpersLeft;
    m_state.DoublerUsed[seat] = entry.after.doublerUsed;
    for (const EntryEffect& effect : entry.effects) {
        if (effect.kind == EntryEffect::Kind::Sound) {
            play(effect.sound);
            continue;
        }
        // A cell's number counts from when it shows.
        m_state.RowScores[seat][effect.row] = entry.after.scores[effect.row];
        m_state.ScoreText = cellTextOf(effect.value);
        WriteCellText(seat, effect.row, m_state.ScoreText);
    }
}

void Game::btnDoublerClick()
{
    take(Move::doubler());
}

} // namespace tumbo
