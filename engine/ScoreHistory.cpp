// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreHistory.h"

#include "HistoryRecord.h"
#include "TextFile.h"

namespace tumbo {

void GameTally::line(std::string_view text)
{
    const std::optional<int> score = parseScoreField(text);
    m_lastSum += score.value_or(0) - m_last[m_lastNext];
    m_last[m_lastNext] = score.value_or(0);
    m_lastNext = (m_lastNext + 1) % LastGamesWindow;
    if (!score)
        return;

    m_sum += *score;
    const auto count = static_cast<std::int64_t>(++m_games);
    const Average running = averageOf(m_sum, count);
    game({m_games - 1, *score, parseRecordDate(text), running,
          count >= static_cast<std::int64_t>(LastGamesWindow)
              ? averageOf(m_lastSum, LastGamesWindow)
              : running});
}

void ScoreHistoryTally::game(const TalliedGame& game)
{
    ScoreHistory& history = m_history;
    history.scores.push_back(game.score);
    history.dates.push_back(game.date);
    history.runningAverages.push_back(game.runningAverage);
    history.lastTenAverages.push_back(game.lastTenAverage);
    if (!history.highGame || game.score > history.scores[*history.highGame])
        history.highGame = game.index;
    if (!history.lowGame || game.score < history.scores[*history.lowGame])
        history.lowGame = game.index;
}

ScoreHistory scoreHistoryOf(const std::vector<std::string>& lines)
{
    ScoreHistoryTally tally;
    for (const std::string& line : lines)
        tally.line(line);
    return tally.take();
}

Result<ScoreHistory> readScoreHistory(const std::string& fileName)
{
    // In one pass, keeping the games and not the file's lines.
    ScoreHistoryTally tally;
    const Result<bool> read = readLinesIfPresent(fileName, tally, HistoryRecordLength);
    if (!read.ok())
        return Status::failure(read.error());
    return tally.take();
}

} // namespace tumbo
