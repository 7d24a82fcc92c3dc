// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "IoResult.h"
#include "ScoreHistory.h"
#include "TextFile.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tumbo {

// At most this many points of a series are drawn: four for each of 500 runs of games, more runs
// than the chart has pixel columns.
inline constexpr std::size_t MaxDrawnPoints = 2000;

struct SeriesPoint
{
    std::size_t game = 0; // from 0
    double value = 0;

    bool operator==(const SeriesPoint&) const = default;
};

// A series of one value per game, taken game by game, in memory that does not grow with the
// games. It keeps every game while there are at most maxPoints; beyond that, for each of
// maxPoints / 4 runs of games of about equal length, the run's first, lowest, highest and last
// game. A line through them reaches every peak and trough that a column of pixels shows.
class ReducedSeries
{
public:
    // maxPoints is at least 8.
    explicit ReducedSeries(std::size_t maxPoints = MaxDrawnPoints);

    // The next game's value.
    void add(double value);
    std::size_t games() const { return m_games; }
    // In the order of the games.
    std::vector<SeriesPoint> points() const;

private:
    struct Run
    {
        SeriesPoint first;
        SeriesPoint lowest;
        SeriesPoint highest;
        SeriesPoint last;
    };
    static void extend(Run& run, const Run& next);
    // Halves the runs kept by joining each pair of them.
    void joinPairs();

    std::size_t m_maxPoints;
    std::size_t m_games = 0;
    // Every game, until there are more than m_maxPoints.
    std::vector<SeriesPoint> m_every;
    // Then runs of m_runLength games each from game 0, the last one perhaps shorter; twice as
    // many as are drawn, so that the drawn ones come out of about equal length.
    std::vector<Run> m_runs;
    std::size_t m_runLength = 0;
};

// The dates of games spread evenly over a history, taken game by game in memory that does not
// grow with the games: every game's while there are at most maxDates, and always the last one's.
class SpreadDates
{
public:
    explicit SpreadDates(std::size_t maxDates = MaxDrawnPoints) : m_maxDates(maxDates) {}

    void add(std::size_t game, const std::optional<CalendarDate>& date);

    struct Dated
    {
        std::size_t game = 0;
        std::optional<CalendarDate> date;
    };
    // The kept game nearest before or at `game`, the last game for the last one. There is at
    // least one game.
    Dated near(std::size_t game) const;

private:
    std::size_t m_maxDates;
    // The dates of games 0, m_stride, 2 m_stride...
    std::vector<std::optional<CalendarDate>> m_dates;
    std::size_t m_stride = 1;
    Dated m_last;
};

// What the score chart draws of a history: its series reduced, the dates along it and the
// figures it names.
struct ScoreChart
{
    std::size_t games = 0;
    ReducedSeries scores;
    ReducedSeries runningAverages;
    ReducedSeries lastTenAverages;
    SpreadDates dates;
    // The high and low game, equal scores keeping the earliest; meaningful with games only.
    SeriesPoint highGame;
    SeriesPoint lowGame;
    Average lastRunningAverage;
};

// Gathers a ScoreChart from a history's lines, oldest first.
class ScoreChartTally : public GameTally
{
public:
    // The chart gathered; the tally is spent.
    ScoreChart take() { return std::move(m_chart); }

protected:
    void game(const TalliedGame& game) override;

private:
    ScoreChart m_chart;
};

// The chart of the history file in one pass; a file that does not exist holds no games. None
// when progress stopped the read.
Result<std::optional<ScoreChart>> readScoreChart(const std::string& fileName,
                                                 const ReadProgress& progress);

} // namespace tumbo
