// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreHistory.h"
#include "ScoreHistoryChart.h"
#include "support/HistoryLines.h"
#include "support/SentenceName.h"
#include "support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

#include <sys/stat.h>

namespace tumbo::test {
namespace {

// The chart's series in words: a score per game, each average with its four decimals, the high
// and low game by number from 1 ("-" without games).
struct Series
{
    std::vector<int> scores;
    std::vector<std::string> running;
    std::vector<std::string> lastTen;
    std::string high;
    std::string low;
    bool operator==(const Series&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Series& series)
{
    const auto list = [&out](const auto& values) {
        for (const auto& value : values)
            out << value << ' ';
        out << "| ";
    };
    list(series.scores);
    list(series.running);
    list(series.lastTen);
    return out << "high " << series.high << ", low " << series.low;
}

std::vector<std::string> averages(const std::vector<Average>& values)
{
    std::vector<std::string> texts;
    for (const Average value : values)
        texts.push_back(formatAverage(value));
    return texts;
}

std::string gameNumber(const std::optional<std::size_t>& index)
{
    return index ? std::to_string(*index + 1) : "-";
}

Series seriesOf(const ScoreHistory& history)
{
    return {history.scores, averages(history.runningAverages), averages(history.lastTenAverages),
            gameNumber(history.highGame), gameNumber(history.lowGame)};
}

struct SeriesCase
{
    const char* what;
    const char* games; // as history() reads them
    Series series;
};

void PrintTo(const SeriesCase& c, std::ostream* out)
{
    *out << c.what;
}

class ScoreSeries : public testing::TestWithParam<SeriesCase>
{
};

TEST_P(ScoreSeries, followTheGamesOnFile)
{
    const ScoreHistory games = scoreHistoryOf(history(GetParam().games));
    EXPECT_EQ(seriesOf(games), GetParam().series);
    EXPECT_EQ(games.dates.size(), games.games());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreSeries,
    testing::Values(
        SeriesCase{"no lines, no games", "", {{}, {}, {}, "-", "-"}},
        SeriesCase{"one game", "250", {{250}, {"250.0000"}, {"250.0000"}, "1", "1"}},
        SeriesCase{"two games average to the half",
                   "240 251",
                   {{240, 251}, {"240.0000", "245.5000"}, {"240.0000", "245.5000"}, "2", "1"}},
        SeriesCase{"damaged and empty lines are no games",
                   "240 x _ 251",
                   {{240, 251}, {"240.0000", "245.5000"}, {"240.0000", "245.5000"}, "2", "1"}},
        SeriesCase{"equal scores keep the earliest as high and low",
                   "300 250 300 250",
                   {{300, 250, 300, 250},
                    {"300.0000", "275.0000", "283.3333", "275.0000"},
                    {"300.0000", "275.0000", "283.3333", "275.0000"},
                    "1",
                    "2"}},
        SeriesCase{"from the tenth game on, the last ten games alone",
                   "10 20 30 40 50 60 70 80 90 100 110 120",
                   {{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120},
                    {"10.0000", "15.0000", "20.0000", "25.0000", "30.0000", "35.0000", "40.0000",
                     "45.0000", "50.0000", "55.0000", "60.0000", "65.0000"},
                    {"10.0000", "15.0000", "20.0000", "25.0000", "30.0000", "35.0000", "40.0000",
                     "45.0000", "50.0000", "55.0000", "65.0000", "75.0000"},
                    "12",
                    "1"}},
        SeriesCase{"a damaged line among the last ten takes a place and adds nothing",
                   "100 x 100 100 100 100 100 100 100 100 100",
                   {{100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
                    std::vector<std::string>(10, "100.0000"),
                    {"100.0000", "100.0000", "100.0000", "100.0000", "100.0000", "100.0000",
                     "100.0000", "100.0000", "100.0000", "90.0000"},
                    "1",
                    "1"}}),
    sentence<SeriesCase>);

// The chart ends where the stat board stands: after any number of lines, its last point holds
// the board's average and high and low games, and, when the last line is a game, its last-ten
// average.
TEST(ScoreSeriesAgainstTheStatBoard, agreeAfterEveryLine)
{
    const std::vector<std::string> lines =
        history("240 x 251 _ 300 12 300 99 x 180 181 182 183 12 184 185 186 x 187 188 9999");
    for (std::size_t count = 1; count <= lines.size(); ++count) {
        const std::vector<std::string> prefix(lines.begin(), lines.begin() + count);
        const ScoreHistory games = scoreHistoryOf(prefix);
        const std::optional<StatFigures> board = computeStatFigures(prefix, StatMode::InGame);
        ASSERT_TRUE(board.has_value());
        SCOPED_TRACE(count);
        ASSERT_EQ(static_cast<std::int64_t>(games.games()), board->gamesPlayed);
        if (games.games() == 0)
            continue;
        EXPECT_EQ(games.runningAverages.back(), board->averageNow);
        // A damaged last line moves the board's window of ten lines on, and is no point.
        if (parseScoreField(prefix.back())) {
            EXPECT_EQ(games.lastTenAverages.back(), board->lastTenAverage);
        }
        EXPECT_EQ((DatedScore{games.scores[*games.highGame], games.dates[*games.highGame]}),
                  board->highGame);
        EXPECT_EQ((DatedScore{games.scores[*games.lowGame], games.dates[*games.lowGame]}),
                  board->lowGame);
    }
}

TEST(ScoreHistoryFile, isReadWithItsDatesAndFailsOnlyWhenItCannotBeRead)
{
    const TempWorkDir dir;
    const Result<ScoreHistory> none = readScoreHistory("Ann.DAT");
    ASSERT_TRUE(none.ok());
    EXPECT_EQ(none.value().games(), 0u);

    std::ofstream("Ann.DAT", std::ios::binary) << "07/13/2014|20:15| 240\r\n"
                                                  "13/45/2014|20:16| 251\r\n";
    const Result<ScoreHistory> two = readScoreHistory("Ann.DAT");
    ASSERT_TRUE(two.ok());
    EXPECT_EQ(two.value().scores, (std::vector<int>{240, 251}));
    EXPECT_EQ(two.value().dates,
              (std::vector<std::optional<CalendarDate>>{CalendarDate{2014, 7, 13}, std::nullopt}));

    ASSERT_EQ(::mkdir("Bob.DAT", 0700), 0);
    const Result<ScoreHistory> folder = readScoreHistory("Bob.DAT");
    ASSERT_FALSE(folder.ok());
    EXPECT_EQ(folder.error(), (Failure{FailureKind::CannotRead, "Bob.DAT", "Is a directory"}));
}

ScoreChart chartOf(const std::vector<std::string>& lines)
{
    ScoreChartTally tally;
    for (const std::string& line : lines)
        tally.line(line);
    return tally.take();
}

std::vector<double> valuesOf(const ReducedSeries& series)
{
    std::vector<double> values;
    for (const SeriesPoint& point : series.points())
        values.push_back(point.value);
    return values;
}

std::vector<double> valuesOf(const std::vector<Average>& averages)
{
    std::vector<double> values;
    for (const Average average : averages)
        values.push_back(static_cast<double>(average.tenThousandths) / 10000.0);
    return values;
}

// Short of the drawing limit the chart keeps every game, as the history has them.
TEST(ScoreChartOfAShortHistory, keepsEveryGameOfTheHistory)
{
    const std::vector<std::string> lines =
        history("240 x 251 _ 300 12 300 99 x 180 181 182 183 12 184 185 186 x 187 188 9999");
    for (std::size_t count = 0; count <= lines.size(); ++count) {
        const std::vector<std::string> prefix(lines.begin(), lines.begin() + count);
        const ScoreHistory games = scoreHistoryOf(prefix);
        const ScoreChart chart = chartOf(prefix);
        SCOPED_TRACE(count);
        ASSERT_EQ(chart.games, games.games());
        const std::vector<int>& scores = games.scores;
        EXPECT_EQ(valuesOf(chart.scores), std::vector<double>(scores.begin(), scores.end()));
        EXPECT_EQ(valuesOf(chart.runningAverages), valuesOf(games.runningAverages));
        EXPECT_EQ(valuesOf(chart.lastTenAverages), valuesOf(games.lastTenAverages));
        if (games.games() == 0)
            continue;
        for (std::size_t game = 0; game < games.games(); ++game) {
            EXPECT_EQ(chart.dates.near(game).game, game);
            EXPECT_EQ(chart.dates.near(game).date, games.dates[game]);
        }
        EXPECT_EQ(chart.highGame,
                  (SeriesPoint{*games.highGame, double(games.scores[*games.highGame])}));
        EXPECT_EQ(chart.lowGame,
                  (SeriesPoint{*games.lowGame, double(games.scores[*games.lowGame])}));
        EXPECT_EQ(chart.lastRunningAverage, games.runningAverages.back());
    }
}

// However many games are taken, a few of them are kept: the last exactly, the others no further
// apart than the games are over the number kept, each with its own date.
TEST(SpreadDatesOfALongHistory, keepGamesEvenlyWithTheirOwnDates)
{
    const auto dateOf = [](std::size_t game) {
        return std::optional<CalendarDate>(
            CalendarDate{int(1990 + game / 336), int(1 + game / 28 % 12), int(1 + game % 28)});
    };
    for (const std::size_t games :
         {std::size_t(1), std::size_t(16), std::size_t(17), std::size_t(100), std::size_t(12345)}) {
        SCOPED_TRACE(games);
        constexpr std::size_t Kept = 16;
        SpreadDates dates(Kept);
        for (std::size_t game = 0; game < games; ++game)
            dates.add(game, game % 7 == 3 ? std::nullopt : dateOf(game));
        const std::size_t apart = std::max<std::size_t>(1, 2 * games / Kept);
        for (std::size_t wanted = 0; wanted < games; ++wanted) {
            const SpreadDates::Dated near = dates.near(wanted);
            ASSERT_LE(near.game, wanted);
            ASSERT_LT(wanted - near.game, apart) << wanted;
            ASSERT_EQ(near.date, near.game % 7 == 3 ? std::nullopt : dateOf(near.game));
        }
        EXPECT_EQ(dates.near(games - 1).game, games - 1);
    }
}

TEST(ScoreChartFile, isReadInOnePassThatProgressCanStop)
{
    const TempWorkDir dir;
    const auto always = [](std::uint64_t, std::uint64_t) { return true; };
    const Result<std::optional<ScoreChart>> none = readScoreChart("Ann.DAT", always);
    ASSERT_TRUE(none.ok());
    ASSERT_TRUE(none.value().has_value());
    EXPECT_EQ(none.value()->games, 0u);

    // More than one piece of reading, so that progress is told more than once.
    const int games = 20'000;
    {
        std::ofstream file("Ann.DAT", std::ios::binary);
        for (int game = 0; game < games; ++game)
            file << "07/13/2014|20:15|" << (game == 777 ? " 999" : " 100") << "\r\n";
    }
    const std::uint64_t size = std::uint64_t(games) * 23;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> told;
    const Result<std::optional<ScoreChart>> whole =
        readScoreChart("Ann.DAT", [&told](std::uint64_t done, std::uint64_t of) {
            told.emplace_back(done, of);
            return true;
        });
    ASSERT_TRUE(whole.ok());
    ASSERT_TRUE(whole.value().has_value());
    EXPECT_EQ(whole.value()->games, std::size_t(games));
    EXPECT_EQ(whole.value()->highGame, (SeriesPoint{777, 999}));
    EXPECT_LE(whole.value()->scores.points().size(), MaxDrawnPoints);
    ASSERT_GT(told.size(), 1u);
    EXPECT_EQ(told.back(), std::make_pair(size, size));

    int asked = 0;
    const Result<std::optional<ScoreChart>> stopped =
        readScoreChart("Ann.DAT", [&asked](std::uint64_t, std::uint64_t) { return ++asked < 1; });
    ASSERT_TRUE(stopped.ok());
    EXPECT_FALSE(stopped.value().has_value());
    EXPECT_EQ(asked, 1);

    ASSERT_EQ(::mkdir("Bob.DAT", 0700), 0);
    const Result<std::optional<ScoreChart>> folder = readScoreChart("Bob.DAT", always);
    ASSERT_FALSE(folder.ok());
    EXPECT_EQ(folder.error(), (Failure{FailureKind::CannotRead, "Bob.DAT", "Is a directory"}));
}

} // namespace
} // namespace tumbo::test
