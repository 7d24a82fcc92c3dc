#include "CategoryRules.h"
#include "Game.h"
#include "GameView.h"

namespace tumbo {

namespace {
constexpr int TumboBonus = 100;
}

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
    const bool free = ReadCellText(seat, row).empty();
    const bool dumperLeft = row == BoardRow::Dumper && m_state.DumpersLeft[seat] > 0;
    if (!free && !dumperLeft) {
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
    auto& scores = m_state.RowScores[seat];
    int value = CategoryScore(row);
    if (row == BoardRow::Dumper)
        --m_state.DumpersLeft[seat];

    bool dummyPlayed = false;
    if (row != BoardRow::Tumbo && m_state.Dice[1] == m_state.Dice[5]) {
        const std::string tumboText = ReadCellText(seat, BoardRow::Tumbo);
        if (tumboText.empty()) {
            play(sound::Dummy);
            dummyPlayed = true;
        }
        if (tumboText != "0" && value > 0) {
            play(sound::Yes);
            const int bonus = m_state.DoublerPending ? 2 * TumboBonus : TumboBonus;
            scores[BoardRow::Tumbo] += bonus;
            WriteCellText(seat, BoardRow::Tumbo, cellTextOf(bonus));
        }
    }
    if (value == 0 && !dummyPlayed)
        play(sound::Bummer);
    if (m_state.DoublerPending) {
        value *= 2;
        play(sound::Doubled);
        m_state.DoublerUsed[seat] = true;
    }
    if (row == BoardRow::Dumper)
        value += scores[BoardRow::Dumper];
    scores[row] = value;
    m_state.ScoreText = cellTextOf(value);
    WriteCellText(seat, row, m_state.ScoreText);
}

void Game::btnDoublerClick()
{
    m_state.DoublerPending = !m_state.DoublerPending;
    const char* caption = m_state.DoublerPending ? "Pending" : "Double";
    m_playArea.doublerCaption = caption;
    m_view.setDoublerCaption(caption);
}

} // namespace tumbo
