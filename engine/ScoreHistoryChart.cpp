// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreHistoryChart.h"

#include "HistoryRecord.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace tumbo {

namespace {

double averageValue(Average average)
{
    return static_cast<double>(average.tenThousandths) / 10000.0;
}

} // namespace

ReducedSeries::ReducedSeries(std::size_t maxPoints) : m_maxPoints(maxPoints)
{
    assert(maxPoints >= 8);
}

void ReducedSeries::extend(Run& run, const Run& next)
{
    // Strictly lower or higher: equal values keep the earliest game.
    if (next.lowest.value < run.lowest.value)
        run.lowest = next.lowest;
    if (next.highest.value > run.highest.value)
        run.highest = next.highest;
    run.last = next.last;
}

void ReducedSeries::joinPairs()
{
    std::size_t kept = 0;
    for (std::size_t run = 0; run < m_runs.size(); run += 2) {
        Run joined = m_runs[run];
        if (run + 1 < m_runs.size())
            extend(joined, m_runs[run + 1]);
        m_runs[kept++] = joined;
    }
    m_runs.resize(kept);
    m_runLength *= 2;
}

void ReducedSeries::add(double value)
{
    const SeriesPoint point{m_games++, value};
    const Run alone{point, point, point, point};
    const std::size_t maxRuns = m_maxPoints / 2;
    if (m_runLength == 0) {
        if (m_every.size() < m_maxPoints) {
            m_every.push_back(point);
            return;
        }
        m_runLength = 1;
        m_runs.reserve(m_every.size() + 1);
        for (const SeriesPoint& each : m_every)
            m_runs.push_back({each, each, each, each});
        m_runs.push_back(alone);
        m_every = {};
        while (m_runs.size() > maxRuns)
            joinPairs();
        return;
    }
    if (point.game - m_runs.back().first.game < m_runLength) {
        extend(m_runs.back(), alone);
        return;
    }
    m_runs.push_back(alone);
    if (m_runs.size() > maxRuns)
        joinPairs();
}

std::vector<SeriesPoint> ReducedSeries::points() const
{
    if (m_runLength == 0)
        return m_every;
    const std::size_t kept = m_runs.size();
    const std::size_t drawn = std::min(kept, m_maxPoints / 4);
    std::vector<SeriesPoint> points;
    points.reserve(drawn * 4);
    for (std::size_t group = 0; group < drawn; ++group) {
        const std::size_t from = group * kept / drawn;
        const std::size_t to = (group + 1) * kept / drawn;
        Run run = m_runs[from];
        for (std::size_t next = from + 1; next < to; ++next)
            extend(run, m_runs[next]);
        std::array<SeriesPoint, 4> four{run.first, run.lowest, run.highest, run.last};
        std::sort(four.begin(), four.end(),
                  [](const SeriesPoint& a, const SeriesPoint& b) { return a.game < b.game; });
        const auto end =
            std::unique(four.begin(), four.end(), [](const SeriesPoint& a, const SeriesPoint& b) {
                return a.game == b.game;
            });
        points.insert(points.end(), four.begin(), end);
    }
    return points;
}

void SpreadDates::add(std::size_t game, const std::optional<CalendarDate>& date)
{
    m_last = {game, date};
    if (game % m_stride != 0)
        return;
    m_dates.push_back(date);
    if (m_dates.size() <= m_maxDates)
        return;
    std::size_t kept = 0;
    for (std::size_t mark = 0; mark < m_dates.size(); mark += 2)
        m_dates[kept++] = m_dates[mark];
    m_dates.resize(kept);
    m_stride *= 2;
}

SpreadDates::Dated SpreadDates::near(std::size_t game) const
{
    assert(!m_dates.empty());
    if (game >= m_last.game)
        return m_last;
    const std::size_t mark = std::min(game / m_stride, m_dates.size() - 1);
    return {mark * m_stride, m_dates[mark]};
}

void ScoreChartTally::game(const TalliedGame& game)
{
    ScoreChart& chart = m_chart;
    const SeriesPoint score{game.index, static_cast<double>(game.score)};
    chart.scores.add(score.value);
    chart.runningAverages.add(averageValue(game.runningAverage));
    chart.lastTenAverages.add(averageValue(game.lastTenAverage));
    chart.dates.add(game.index, game.date);
    if (chart.games == 0 || score.value > chart.highGame.value)
        chart.highGame = score;
    if (chart.games == 0 || score.value < chart.lowGame.value)
        chart.lowGame = score;
    chart.lastRunningAverage = game.runningAverage;
    chart.games = game.index + 1;
}

Result<std::optional<ScoreChart>> readScoreChart(const std::string& fileName,
                                                 const ReadProgress& progress)
{
    ScoreChartTally tally;
    bool stopped = false;
    const Result<bool> read = readLinesIfPresent(fileName, tally, HistoryRecordLength,
                                                 [&](std::uint64_t done, std::uint64_t size) {
                                                     stopped = !progress(done, size);
                                                     return !stopped;
                                                 });
    if (!read.ok())
        return Status::failure(read.error());
    if (stopped)
        return std::optional<ScoreChart>();
    return std::optional<ScoreChart>(tally.take());
}

} // namespace tumbo
