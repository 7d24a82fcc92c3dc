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

// One game with the figures that stand after it.
struct TalliedGame
{
    std::size_t index = 0; // from 0, counting games only
    int score = 0;
    std::optional<CalendarDate> date;
    Average runningAverage;
    Average lastTenAverage;
};

// Works out each game's figures from a history's lines, one at a time, oldest first, and hands
// them on. Each line needs only its first HistoryRecordLength characters.
class GameTally : public LineSink
{
public:
    void line(std::string_view text) override;

protected:
    ~GameTally() = default;
    virtual void game(const TalliedGame& game) = 0;

private:
    static constexpr std::size_t LastGamesWindow = 10;

    std::size_t m_games = 0;
    std::int64_t m_sum = 0;
    // The scores of the last lines by position, a damaged one as 0, the oldest at m_lastNext.
    std::array<int, LastGamesWindow> m_last{};
    std::size_t m_lastNext = 0;
    std::int64_t m_lastSum = 0;
};

// Gathers a ScoreHistory, every game of it.
class ScoreHistoryTally : public GameTally
{
public:
    const ScoreHistory& history() const { return m_history; }
    // The history gathered; the tally is spent.
    ScoreHistory take() { return std::move(m_history); }

protected:
    void game(const TalliedGame& game) override;

private:
    ScoreHistory m_history;
};

ScoreHistory scoreHistoryOf(const std::vector<std::string>& lines);

// The history file's games; a file that does not exist holds none.
Result<ScoreHistory> readScoreHistory(const std::string& fileName);

} // namespace tumbo
