// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game.h"
#include "GameView.h"
#include "Rules.h"

namespace tumbo {

void Game::UpdateTotals()
{
    const int seat = m_state.CurrentSeat;
    const ColumnTotals totals = applyTotals(m_state.RowScores[seat]);
    if (totals.parReached && !m_state.ParBonusSounded[seat]) {
        play(sound::NiceGame);
        m_state.ParBonusSounded[seat] = true;
    }

    const auto show = [this](int t, BoardRow row) {
        m_state.ScoreText = cellTextOf(m_state.RowScores[t][row]);
        WriteCellText(t, row, m_state.ScoreText);
    };
    for (int t = 1; t <= m_state.SeatCount; ++t) {
        show(t, BoardRow::Upper);
        if (cellUsed(t, BoardRow::Tumbo))
            show(t, BoardRow::Tumbo);
        show(t, BoardRow::Lower);
        show(t, BoardRow::Bonus);
        show(t, BoardRow::Grand);
    }
    setRollDice(RollDiceState::Ready, true);
}

void Game::CheckUpperReach()
{
    const int seat = m_state.CurrentSeat;
    if (m_state.YouMissSounded[seat])
        return;
    if (upperBonusOutOfReach(seatPosition(seat))) {
        play(sound::YouMiss);
        m_state.YouMissSounded[seat] = true;
    }
}

} // namespace tumbo
