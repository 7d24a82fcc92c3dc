// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatFigures.h"

#include "HistoryRecord.h"
#include "SoundEffects.h"
#include "TextCut.h"

#include <cstdio>

namespace tumbo {

namespace {

constexpr std::int64_t LastGamesWindow = 10;

// The value of the count characters from position first of a line, or -1 unless all are digits.
int digitsAt(std::string_view line, std::size_t first, std::size_t count)
{
    const std::string_view digits = charactersAt(line, first, count);
    if (digits.size() != count)
        return -1;
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

std::string padLeftTo9(std::string text)
{
    if (text.size() < 9)
        text.insert(0, 9 - text.size(), ' ');
    return text;
}

} // namespace

Average averageOf(std::int64_t sum, std::int64_t count)
{
    if (count <= 0)
        return {};
    // Exact integer rounding: a floating-point quotient would turn some exact halves,
    // such as 1 / 20000, into near-halves that round the other way.
    const std::int64_t scaled = sum * 10000;
    const bool negative = scaled < 0;
    const std::int64_t magnitude = negative ? -scaled : scaled;
    std::int64_t quotient = magnitude / count;
    const std::int64_t twiceRemainder = 2 * (magnitude % count);
    if (twiceRemainder > count || (twiceRemainder == count && quotient % 2 != 0))
        ++quotient;
    return {negative ? -quotient : quotient};
}

std::optional<CalendarDate> parseRecordDate(std::string_view line)
{
    // Positions count characters, so a separator of more than one byte keeps the fields in place.
    const CalendarDate date{digitsAt(line, 6, 4), digitsAt(line, 0, 2), digitsAt(line, 3, 2)};
    if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > daysInMonth(date.year, date.month))
        return std::nullopt;
    return date;
}

std::optional<StatFigures> computeStatFigures(const std::vector<std::string>& lines, StatMode mode)
{
    if (lines.empty())
        return std::nullopt;

    const std::optional<int> lastScore = parseScoreField(lines.back());
    std::int64_t sum = 0;
    std::int64_t count = 0;
    std::int64_t beatLast = 0;
    const std::string* highLine = nullptr;
    const std::string* lowLine = nullptr;
    int high = 0;
    int low = 0;
    for (const std::string& line : lines) {
        const std::optional<int> score = parseScoreField(line);
        if (!score)
            continue;
        sum += *score;
        ++count;
        if (lastScore && *score > *lastScore)
            ++beatLast;
        if (highLine == nullptr || *score > high) {
            high = *score;
            highLine = &line;
        }
        if (lowLine == nullptr || *score < low) {
            low = *score;
            lowLine = &line;
        }
    }

    StatFigures figures;
    figures.mode = mode;
    figures.gamesPlayed = count;
    figures.averageNow = averageOf(sum, count);
    // A single line leaves no earlier games, and so an average before of 0.
    figures.averageBefore = averageOf(sum - lastScore.value_or(0), count - (lastScore ? 1 : 0));
    figures.scoreNeeded = (figures.averageNow.wholePart() + 1) * (count + 1) - sum;

    figures.lastTenAverage = figures.averageNow;
    if (count >= LastGamesWindow) {
        std::int64_t lastTenSum = 0;
        for (auto line = lines.end() - LastGamesWindow; line != lines.end(); ++line)
            lastTenSum += parseScoreField(*line).value_or(0);
        figures.lastTenAverage = averageOf(lastTenSum, LastGamesWindow);
    }

    if (highLine != nullptr) {
        figures.highGame = DatedScore{high, parseRecordDate(*highLine)};
        figures.lowGame = DatedScore{low, parseRecordDate(*lowLine)};
    }

    if (mode == StatMode::InGame) {
        figures.averageBefore = figures.averageNow;
        return figures;
    }
    figures.thisGameScore = lastScore;
    if (lastScore)
        figures.rank = 1 + beatLast;
    if (figures.averageNow > figures.averageBefore)
        figures.reaction = Reaction::Cheer;
    else if (figures.averageNow < figures.averageBefore)
        figures.reaction = Reaction::Groan;
    return figures;
}

const char* reactionSound(Reaction reaction)
{
    switch (reaction) {
    case Reaction::Cheer:
        return sound::Clap;
    case Reaction::Groan:
        return sound::Awww;
    case Reaction::Silent:
        break;
    }
    return nullptr;
}

std::string formatWholeIn9(std::int64_t value)
{
    return padLeftTo9(std::to_string(value));
}

std::string formatAverage(Average average)
{
    const bool negative = average.tenThousandths < 0;
    const std::int64_t magnitude = negative ? -average.tenThousandths : average.tenThousandths;
    char text[32];
    std::snprintf(text, sizeof text, "%s%lld.%04lld", negative ? "-" : "",
                  static_cast<long long>(magnitude / 10000),
                  static_cast<long long>(magnitude % 10000));
    return text;
}

std::string formatAverageIn9(Average average)
{
    return padLeftTo9(formatAverage(average));
}

} // namespace tumbo
