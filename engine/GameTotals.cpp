#include "Game.h"
#include "GameView.h"

namespace tumbo {

namespace {

constexpr int UpperBonusThreshold = 63;
constexpr int UpperBonus = 35;
constexpr int ParBonus = 25;

// Three dice of each face in every upper row.
bool parReached(const ByRow<std::int32_t>& r)
{
    for (int face = 1; face <= 6; ++face) {
        if (r[face] < 3 * face)
            return false;
    }
    return true;
}

} // namespace

void Game::UpdateTotals()
{
    const int seat = m_state.CurrentSeat;
    auto& r = m_state.RowScores[seat];
    r[BoardRow::Upper] = r[1] + r[2] + r[3] + r[4] + r[5] + r[6];
    if (r[BoardRow::Upper] >= UpperBonusThreshold)
        r[BoardRow::Bonus] = UpperBonus;
    if (parReached(r)) {
        r[BoardRow::Bonus] += ParBonus;
        if (!m_state.ParBonusSounded[seat]) {
            play(sound::NiceGame);
            m_state.ParBonusSounded[seat] = true;
        }
    }
    r[BoardRow::Lower] = r[8] + r[9] + r[10] + r[11] + r[12] + r[13] + r[14];
    r[BoardRow::Grand] = r[BoardRow::Upper] + r[BoardRow::Lower] + r[BoardRow::Bonus];

    const auto show = [this](int t, BoardRow row) {
        m_state.ScoreText = cellTextOf(m_state.RowScores[t][row]);
        WriteCellText(t, row, m_state.ScoreText);
    };
    for (int t = 1; t <= m_state.SeatCount; ++t) {
        show(t, BoardRow::Upper);
        if (!ReadCellText(t, BoardRow::Tumbo).empty())
            show(t, BoardRow::Tumbo);
        show(t, BoardRow::Lower);
        show(t, BoardRow::Bonus);
        show(t, BoardRow::Grand);
    }
    setRollDice("Roll Dice", true);
}

void Game::CheckUpperReach()
{
    const int seat = m_state.CurrentSeat;
    if (m_state.YouMissSounded[seat])
        return;
    const auto& r = m_state.RowScores[seat];
    int best = 0;
    for (int face = 1; face <= 6; ++face)
        best += ReadCellText(seat, rowFromCode(face)).empty() ? 5 * face : r[face];
    if (!m_state.DoublerUsed[seat])
        best *= 2;
    if (best < UpperBonusThreshold) {
        play(sound::YouMiss);
        m_state.YouMissSounded[seat] = true;
    }
}

} // namespace tumbo
