// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreHistory.h"

#include "HistoryRecord.h"
#include "TextFile.h"

namespace tumbo {

void ScoreHistoryTally::line(std::string_view text)
{
    const std::optional<int> score = parseScoreField(text);
    m_lastSum += score.value_or(0) - m_last[m_lastNext];
    m_last[m_lastNext] = score.value_or(0);
    m_lastNext = (m_lastNext + 1) % LastGamesWindow;
    if (!score)
        return;

    ScoreHistory& history = m_history;
    const std::size_t game = history.games();
    history.scores.push_back(*score);
    history.dates.push_back(parseRecordDate(text));
    m_sum += *score;
    const auto count = static_cast<std::int64_t>(game + 1);
    history.runningAverages.push_back(averageOf(m_sum, count));
    history.lastTenAverages.push_back(count >= static_cast<std::int64_t>(LastGamesWindow)
                                          ? averageOf(m_lastSum, LastGamesWindow)
                                          : history.runningAverages.back());
    if (!history.highGame || *score > history.scores[*history.highGame])
        history.highGame = game;
    if (!history.lowGame || *score < history.scores[*history.lowGame])
        history.lowGame = game;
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
