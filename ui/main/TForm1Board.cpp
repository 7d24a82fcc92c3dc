// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"
#include "BoardSpeech.h"
#include "CategoryRules.h"
#include "ClickableWidgets.h"
#include "ColumnFrame.h"
#include "Game.h"
#include "Rules.h"
#include "ScoreCellEdit.h"
#include "TForm1.h"

#include <QAction>
#include <QLabel>
#include <QTimer>

#include <algorithm>

namespace tumbo {

namespace {
QString q(const std::string& text)
{
    return QString::fromStdString(text);
}
} // namespace

void TForm1::scheduleSettle()
{
    if (m_settleScheduled)
        return;
    m_settleScheduled = true;
    QTimer::singleShot(0, this, &TForm1::settle);
}

void TForm1::settle()
{
    m_settleScheduled = false;
    if (m_game == nullptr) {
        m_news = {};
        return;
    }
    const bool gameOver = m_game->playArea().rollDice == RollDiceState::GameOver;
    const std::vector<int> winners =
        gameOver ? winningSeats(m_game->position()) : std::vector<int>();
    settleFrames(gameOver, winners);
    m_lblWinner->setText(winnerText(winners));
    m_lblWinner->setVisible(!winners.empty());
    settleWaitingLine();
    settlePreviews();
    m_announcer->announce(newsText(winners));
    m_news = {};
}

void TForm1::settleFrames(bool gameOver, const std::vector<int>& winners)
{
    const GameState& state = m_game->state();
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        ColumnFrame::Mark mark = ColumnFrame::Mark::None;
        if (gameOver) {
            if (std::find(winners.begin(), winners.end(), seat) != winners.end())
                mark = ColumnFrame::Mark::Winner;
        } else if (seat <= state.SeatCount && m_game->board().seatMarked(seat)) {
            mark = ColumnFrame::Mark::ToPlay;
        }
        m_frames[seat]->setMark(mark);
    }
}

// What the dice as they lie would score in each free cell of the seat to play, DOUBLE included.
void TForm1::settlePreviews()
{
    const GameState& state = m_game->state();
    const int seat = state.CurrentSeat;
    const bool shown = m_scorePreview->isChecked() && !state.GameIdle && seat >= 1 &&
                       seat <= state.SeatCount && m_game->board().cellsEnabled(seat) &&
                       state.Dice[1] != 0;
    OneBased<ByRow<QString>, MaxSeats> previews;
    if (shown) {
        const SeatPosition position = m_game->seatPosition(seat);
        DieValues dice = state.Dice;
        sortDiceDescending(dice);
        for (BoardRow row : enterableRows(position)) {
            if (position.entered[row])
                continue;
            const EntryOutcome outcome =
                enterScore(position, row, dice, state.DiceColors, state.DoublerPending);
            previews[seat][row] = q(cellTextOf(outcome.rowValue));
        }
    }
    for (int s = 1; s <= MaxSeats; ++s) {
        for (int code = 1; code <= RowCount; ++code)
            m_cells[s][code]->setPreview(previews[s][code]);
    }
}

QString TForm1::winnerText(const std::vector<int>& winners) const
{
    if (winners.empty())
        return QString();
    const GameState& state = m_game->state();
    QStringList names;
    for (int seat : winners)
        names << q(state.PlayerName[seat]);
    return BoardSpeech::winnerLine(names, state.RowScores[winners.front()][BoardRow::Grand]);
}

QString TForm1::newsText(const std::vector<int>& winners) const
{
    const GameState& state = m_game->state();
    const PlayArea& playArea = m_game->playArea();
    QStringList sentences;
    if (m_news.entered) {
        const auto [seat, row] = *m_news.entered;
        sentences << BoardSpeech::entered(q(state.PlayerName[seat]), row,
                                          m_cells[seat][row]->text(),
                                          m_cells[seat][BoardRow::Grand]->text());
    }
    if (m_news.refused)
        sentences << BoardSpeech::refused(*m_news.refused);
    if (m_news.turnBegan && winners.empty()) {
        sentences << BoardSpeech::turnBegins(m_currPl->firstLine());
        if (playArea.dumpersLeftVisible)
            sentences << BoardSpeech::dumpersLeftToPlay(playArea.dumpersLeft);
    }
    std::vector<int> picked = m_news.picked;
    std::sort(picked.begin(), picked.end());
    picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
    for (int die : picked)
        sentences << BoardSpeech::picked(die);
    if (m_news.rolled) {
        QStringList pictures;
        for (const std::string& picture : playArea.diePicture)
            pictures << q(picture);
        // The third roll starts the count afresh for the next turn.
        sentences << BoardSpeech::roll(state.RollCount != 0 ? state.RollCount : 3, pictures);
    }
    if (m_news.gameOver && !winners.empty())
        sentences << BoardSpeech::gameOver(winnerText(winners));
    return sentences.join(QLatin1Char(' '));
}

} // namespace tumbo
