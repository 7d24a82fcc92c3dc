// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "IoResult.h"
#include "LineSplitter.h"
#include "StatFigures.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tumbo {

// A player's games as the score chart draws them, oldest first. Only lines with a valid score
// are games, as on the stat board.
struct ScoreHistory
{
    std::vector<int> scores;
    std::vector<std::optional<CalendarDate>> dates;
    // After each game, the average of it and every game before.
    std::vector<Average> runningAverages;
    // After each game, the stat board's average over the last ten games: the last ten lines by
    // position once ten games are on file, the running average before that.
    std::vector<Average> lastTenAverages;
    // The high and low game by index; equal scores keep the earliest. None without games.
    std::optional<std::size_t> highGame;
    std::optional<std::size_t> lowGame;

    std::size_t games() const { return scores.size(); }
};

// Gathers a ScoreHistory from a history's lines, one at a time, oldest first. Each line needs
// only its first HistoryRecordLength characters.
class ScoreHistoryTally : public LineSink
{
public:
    void line(std::string_view text) override;
    const ScoreHistory& history() const { return m_history; }
    // The history gathered; the tally is spent.
    ScoreHistory take() { return std::move(m_history); }

private:
    static constexpr std::size_t LastGamesWindow = 10;

    ScoreHistory m_history;
    std::int64_t m_sum = 0;
    // The scores of the last lines by position, a damaged one as 0, the oldest at m_lastNext.
    std::array<int, LastGamesWindow> m_last{};
    std::size_t m_lastNext = 0;
    std::int64_t m_lastSum = 0;
};

ScoreHistory scoreHistoryOf(const std::vector<std::string>& lines);

// The history file's games; a file that does not exist holds none.
Result<ScoreHistory> readScoreHistory(const std::string& fileName);

} // namespace tumbo
