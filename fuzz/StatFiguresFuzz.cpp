// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a history file, and as a history of whole records, in both modes of the stat board:
// every figure is checked against what it means (an average is the nearest ten-thousandth of the
// true quotient, the score needed lifts the average to the next whole number, ...), and every field
// has its width. The score chart read from the same bytes ends where the board stands, and its
// reduced series keep what a line through them must show.
#include "FuzzCheck.h"
#include "LinePieces.h"

#include "HistoryRecord.h"
#include "ScoreHistoryChart.h"
#include "StatFigures.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

using tumbo::fuzz::require;

namespace {

constexpr std::int64_t LowestScore = -999;
constexpr std::int64_t HighestScore = 9999;

// Checked with wider arithmetic than the figures use, so an overflow there cannot hide.
void requireNearestTenThousandth(tumbo::Average average, std::int64_t sum, std::int64_t count,
                                 const char* rule)
{
    if (count == 0) {
        require(average.tenThousandths == 0, rule);
        return;
    }
    const __int128 error =
        static_cast<__int128>(average.tenThousandths) * count - static_cast<__int128>(sum) * 10000;
    const __int128 twiceError = 2 * (error < 0 ? -error : error);
    require(twiceError <= count, rule);
    if (twiceError == count)
        require(average.tenThousandths % 2 == 0, rule);
}

void requireWithinScores(tumbo::Average average, const char* rule)
{
    require(average.tenThousandths >= LowestScore * 10000 &&
                average.tenThousandths <= HighestScore * 10000,
            rule);
}

std::optional<std::int64_t> readWhole(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

void checkWholeField(std::int64_t value)
{
    const std::string field = tumbo::formatWholeIn9(value);
    if (value > -100'000'000 && value < 1'000'000'000)
        require(field.size() == 9, "a whole-number field is 9 characters");
    require(readWhole(field) == value, "a whole-number field reads back");
}

void checkAverageFields(tumbo::Average average)
{
    const std::string bare = tumbo::formatAverage(average);
    require(!bare.starts_with(' '), "a bare average has no leading spaces");
    const std::size_t point = bare.find('.');
    require(point != std::string::npos && bare.size() - point == 5, "an average has four decimals");
    const std::optional<std::int64_t> whole = readWhole(bare.substr(0, point));
    const std::optional<std::int64_t> decimals = readWhole(bare.substr(point + 1));
    require(whole && decimals, "an average is digits around a point");
    const bool negative = bare.starts_with('-');
    const std::int64_t magnitude = (negative ? -*whole : *whole) * 10000 + *decimals;
    require((negative ? -magnitude : magnitude) == average.tenThousandths,
            "an average reads back exactly");

    const std::string field = tumbo::formatAverageIn9(average);
    require(field.size() == 9, "an average in its field is 9 characters");
    require(field.ends_with(bare), "the field holds the bare average");
}

struct History
{
    std::int64_t sum = 0;
    std::int64_t count = 0;
    std::optional<int> lastScore;
    std::int64_t lastTenSum = 0;
    std::optional<int> high;
    std::optional<int> low;
    const std::string* highLine = nullptr;
    const std::string* lowLine = nullptr;
    std::int64_t aboveLast = 0;
};

History summarise(const std::vector<std::string>& lines)
{
    History history;
    history.lastScore = tumbo::parseScoreField(lines.back());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::optional<int> score = tumbo::parseScoreField(lines[i]);
        if (!score)
            continue;
        history.sum += *score;
        ++history.count;
        if (i + 10 >= lines.size())
            history.lastTenSum += *score;
        if (!history.high || *score > *history.high) {
            history.high = score;
            history.highLine = &lines[i];
        }
        if (!history.low || *score < *history.low) {
            history.low = score;
            history.lowLine = &lines[i];
        }
        if (history.lastScore && *score > *history.lastScore)
            ++history.aboveLast;
    }
    return history;
}

void checkFigures(const std::vector<std::string>& lines, tumbo::StatMode mode)
{
    const std::optional<tumbo::StatFigures> computed = tumbo::computeStatFigures(lines, mode);
    require(computed.has_value() == !lines.empty(), "figures exist exactly when lines do");
    if (!computed)
        return;
    const tumbo::StatFigures& figures = *computed;
    const History history = summarise(lines);
    const bool afterGame = mode == tumbo::StatMode::AfterGame;

    require(figures.mode == mode, "the figures keep their mode");
    require(figures.gamesPlayed == history.count, "games played counts the valid lines");

    requireNearestTenThousandth(figures.averageNow, history.sum, history.count,
                                "the average now is the nearest ten-thousandth");
    requireWithinScores(figures.averageNow, "the average now lies within the scores");
    if (afterGame) {
        const bool lastCounts = history.lastScore.has_value();
        requireNearestTenThousandth(
            figures.averageBefore, history.sum - history.lastScore.value_or(0),
            history.count - (lastCounts ? 1 : 0), "the average before leaves out the last game");
    } else {
        require(figures.averageBefore == figures.averageNow,
                "during a game the average before is every game's");
    }
    requireWithinScores(figures.averageBefore, "the average before lies within the scores");

    if (history.count >= 10)
        requireNearestTenThousandth(figures.lastTenAverage, history.lastTenSum, 10,
                                    "the last-ten average divides the last ten lines by 10");
    else
        require(figures.lastTenAverage == figures.averageNow,
                "with under ten games the last-ten average is the average now");
    requireWithinScores(figures.lastTenAverage, "the last-ten average lies within the scores");

    const tumbo::Average lifted =
        tumbo::averageOf(history.sum + figures.scoreNeeded, history.count + 1);
    require(lifted.tenThousandths % 10000 == 0 &&
                lifted.wholePart() == figures.averageNow.wholePart() + 1,
            "the score needed lifts the average to the next whole number");

    require(figures.thisGameScore == (afterGame ? history.lastScore : std::nullopt),
            "this game is the last line, after a game only");
    if (afterGame && history.lastScore)
        require(figures.rank == 1 + history.aboveLast,
                "the rank counts the games strictly above this one");
    else
        require(!figures.rank, "no rank without this game");
    if (figures.rank)
        require(*figures.rank >= 1 && *figures.rank <= figures.gamesPlayed,
                "the rank lies within the games played");

    require(figures.highGame.has_value() == (history.count > 0), "a high game needs a game");
    require(figures.lowGame.has_value() == (history.count > 0), "a low game needs a game");
    if (figures.highGame) {
        require(figures.highGame->score == *history.high, "the high game is the highest");
        require(figures.lowGame->score == *history.low, "the low game is the lowest");
        require(figures.highGame->date == tumbo::parseRecordDate(*history.highLine),
                "the high game has the date of its earliest line");
        require(figures.lowGame->date == tumbo::parseRecordDate(*history.lowLine),
                "the low game has the date of its earliest line");
    }

    tumbo::Reaction expected = tumbo::Reaction::Silent;
    if (afterGame && figures.averageNow > figures.averageBefore)
        expected = tumbo::Reaction::Cheer;
    if (afterGame && figures.averageNow < figures.averageBefore)
        expected = tumbo::Reaction::Groan;
    require(figures.reaction == expected, "cheer on a rise, groan on a fall, after a game only");
    require((tumbo::reactionSound(figures.reaction) == nullptr) ==
                (figures.reaction == tumbo::Reaction::Silent),
            "only silence has no sound");

    for (std::int64_t whole :
         {figures.scoreNeeded, figures.gamesPlayed, figures.rank.value_or(1),
          static_cast<std::int64_t>(figures.thisGameScore.value_or(0)),
          static_cast<std::int64_t>(figures.highGame ? figures.highGame->score : 0),
          static_cast<std::int64_t>(figures.lowGame ? figures.lowGame->score : 0)})
        checkWholeField(whole);
    for (tumbo::Average average :
         {figures.averageBefore, figures.averageNow, figures.lastTenAverage})
        checkAverageFields(average);
}

// The date fields read as the standard calendar reads them: character positions 1-10 as
// "mm?dd?yyyy", month first, any one character between the fields, and only real dates of
// years 1 to 9999.
void checkDates(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) {
        const std::optional<tumbo::CalendarDate> date = tumbo::parseRecordDate(line);
        const std::vector<std::string_view> all = tumbo::fuzz::characters(line);
        const auto number = [&all](std::size_t first, std::size_t count) {
            const std::string digits = tumbo::fuzz::joinCharacters(all, first, count);
            const bool allDigits =
                digits.size() == count && std::all_of(digits.begin(), digits.end(),
                                                      [](char c) { return c >= '0' && c <= '9'; });
            return allDigits ? readWhole(digits) : std::nullopt;
        };
        const std::optional<std::int64_t> month = number(0, 2);
        const std::optional<std::int64_t> day = number(3, 2);
        const std::optional<std::int64_t> year = number(6, 4);
        if (!month || !day || !year) {
            require(!date, "a date field with a non-digit is no date");
            continue;
        }
        const bool real = *year >= 1 && std::chrono::year_month_day(
                                            std::chrono::year(static_cast<int>(*year)),
                                            std::chrono::month(static_cast<unsigned>(*month)),
                                            std::chrono::day(static_cast<unsigned>(*day)))
                                            .ok();
        require(date.has_value() == real, "a date field is a date exactly when it is real");
        if (date)
            require(*date == tumbo::CalendarDate{static_cast<int>(*year), static_cast<int>(*month),
                                                 static_cast<int>(*day)},
                    "a date reads month first");
    }
}

// The points kept of a series: few, in the order of the games, from the first game to the last,
// each with its own game's value, the highest and lowest values among them.
void checkReduced(const tumbo::ReducedSeries& series, const std::vector<double>& values,
                  std::size_t maxPoints)
{
    const std::vector<tumbo::SeriesPoint> points = series.points();
    require(series.games() == values.size(), "the series counts its games");
    require(points.size() <= maxPoints, "a series keeps at most its points");
    require(points.empty() == values.empty(), "a series with games has points");
    if (values.empty())
        return;
    require(points.front().game == 0 && points.back().game == values.size() - 1,
            "a series runs from the first game to the last");
    for (std::size_t i = 0; i < points.size(); ++i) {
        require(i == 0 || points[i - 1].game < points[i].game, "points follow the games");
        require(points[i].value == values[points[i].game], "a point holds its game's value");
    }
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    const auto holds = [&points](double value) {
        return std::any_of(points.begin(), points.end(), [value](const tumbo::SeriesPoint& point) {
            return point.value == value;
        });
    };
    require(holds(*lowest) && holds(*highest), "the series keeps its highest and lowest");
}

void checkChart(std::string_view content, const std::vector<std::string>& lines)
{
    tumbo::ScoreChartTally tally;
    tumbo::fuzz::splitInPieces(content, tally, tumbo::HistoryRecordLength);
    const tumbo::ScoreChart chart = tally.take();
    const std::optional<tumbo::StatFigures> board =
        tumbo::computeStatFigures(lines, tumbo::StatMode::InGame);
    require(static_cast<std::int64_t>(chart.games) == (board ? board->gamesPlayed : 0),
            "the chart has the board's games");
    std::vector<double> scores;
    for (const std::string& line : lines) {
        if (const std::optional<int> score = tumbo::parseScoreField(line))
            scores.push_back(*score);
    }
    // Few points, so that short inputs are reduced too.
    constexpr std::size_t FewPoints = 8;
    tumbo::ReducedSeries few(FewPoints);
    for (const double score : scores)
        few.add(score);
    checkReduced(few, scores, FewPoints);
    checkReduced(chart.scores, scores, tumbo::MaxDrawnPoints);
    if (chart.games == 0)
        return;
    require(chart.lastRunningAverage == board->averageNow, "the chart ends at the board's average");
    require(chart.highGame.value == board->highGame->score &&
                chart.lowGame.value == board->lowGame->score,
            "the chart's high and low games are the board's");
    // Every game's date is kept short of the drawing limit.
    if (chart.games <= tumbo::MaxDrawnPoints)
        require(chart.dates.near(chart.highGame.game).date == board->highGame->date &&
                    chart.dates.near(chart.lowGame.game).date == board->lowGame->date,
                "the chart dates its high and low games as the board does");
}

// A history of whole records made from compact bytes, so that long histories (the rounding of
// an average over 32 games can end in an exact half) are as easy to reach as short ones.
std::vector<std::string> madeHistory(FuzzedDataProvider& input)
{
    std::vector<std::string> lines;
    while (input.remaining_bytes() >= 3) {
        const auto shape = input.ConsumeIntegral<std::uint8_t>();
        const int score = input.ConsumeIntegralInRange(-999, 9999);
        const tumbo::LocalDateTime when{2000 + shape % 30, 1 + shape % 12, 1 + shape % 31, 20,
                                        shape % 60};
        std::string line = tumbo::formatHistoryRecord(when, {}, score);
        if (shape % 16 == 0)
            line.replace(17, 4, " x  ");
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = tumbo::splitLines(content);
    checkFigures(lines, tumbo::StatMode::AfterGame);
    checkFigures(lines, tumbo::StatMode::InGame);
    checkDates(lines);

    // As the game reads a history: in blocks, keeping only the start of each line.
    tumbo::StatTally tally;
    tumbo::fuzz::splitInPieces(content, tally, tumbo::HistoryRecordLength);
    for (const tumbo::StatMode mode : {tumbo::StatMode::AfterGame, tumbo::StatMode::InGame})
        require(tally.figures(mode) == tumbo::computeStatFigures(lines, mode),
                "the figures read in one pass are the figures of the whole lines");

    checkChart(content, lines);

    FuzzedDataProvider input(data, size);
    const std::vector<std::string> made = madeHistory(input);
    checkFigures(made, tumbo::StatMode::AfterGame);
    checkFigures(made, tumbo::StatMode::InGame);
    return 0;
}
