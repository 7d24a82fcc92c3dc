// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreHistory.h"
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

} // namespace
} // namespace tumbo::test
