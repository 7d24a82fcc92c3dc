// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatFigures.h"

#include "HistoryRecord.h"
#include "SoundEffects.h"
#include "TextCut.h"

#include <algorithm>
#include <cstdio>

namespace tumbo {

namespace {

// The lowest score a field of four characters can hold.
constexpr int LowestScore = -999;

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

void StatTally::countScore(int score)
{
    if (m_games.empty()) {
        m_lowestCounted = score;
    } else if (score < m_lowestCounted) {
        // Room below for as many scores again, so that a falling history seldom moves them.
        const int room = static_cast<int>(m_games.size());
        const int lowest = std::max(LowestScore, std::min(score, m_lowestCounted - room));
        m_games.insert(m_games.begin(), static_cast<std::size_t>(m_lowestCounted - lowest), 0);
        m_lowestCounted = lowest;
    }
    const auto at = static_cast<std::size_t>(score - m_lowestCounted);
    if (at >= m_games.size())
        m_games.resize(at + 1);
    ++m_games[at];
    ++m_gamesByBlock[static_cast<std::size_t>(score - LowestScore) / ScoresPerBlock];
}

std::int64_t StatTally::gamesAbove(int score) const
{
    // The scores above up to the end of their block one by one, then whole blocks.
    const int first = score + 1;
    const auto nextBlock = static_cast<std::size_t>(first - LowestScore) / ScoresPerBlock + 1;
    const int blockEnd = LowestScore + static_cast<int>(nextBlock * ScoresPerBlock);
    const int countedEnd = m_lowestCounted + static_cast<int>(m_games.size());
    std::int64_t games = 0;
    for (int counted = std::max(first, m_lowestCounted); counted < std::min(blockEnd, countedEnd);
         ++counted)
        games += m_games[static_cast<std::size_t>(counted - m_lowestCounted)];
    for (std::size_t block = nextBlock; block < m_gamesByBlock.size(); ++block)
        games += m_gamesByBlock[block];
    return games;
}

void StatTally::line(std::string_view text)
{
    // The score as a plain value and a flag: kept as an optional, its copy stalls the loop over
    // millions of lines.
    const std::optional<int> field = parseScoreField(text);
    m_lastValid = field.has_value();
    const int score = m_lastValid ? *field : 0;
    m_lastScore = score;
    ++m_lines;
    m_last[m_lastNext] = score;
    m_lastNext = m_lastNext + 1 == LastGamesWindow ? 0 : m_lastNext + 1;
    if (!m_lastValid)
        return;
    m_sum += score;
    ++m_count;
    countScore(score);
    if (!m_high || score > m_high->score)
        m_high = DatedScore{score, parseRecordDate(text)};
    if (!m_low || score < m_low->score)
        m_low = DatedScore{score, parseRecordDate(text)};
}

std::optional<StatFigures> StatTally::figures(StatMode mode) const
{
    if (m_lines == 0)
        return std::nullopt;

    StatFigures figures;
    figures.mode = mode;
    figures.gamesPlayed = m_count;
    figures.averageNow = averageOf(m_sum, m_count);
    // A single line leaves no earlier games, and so an average before of 0.
    figures.averageBefore = averageOf(m_sum - m_lastScore, m_count - (m_lastValid ? 1 : 0));
    figures.scoreNeeded = (figures.averageNow.wholePart() + 1) * (m_count + 1) - m_sum;

    figures.lastTenAverage = figures.averageNow;
    if (m_count >= static_cast<std::int64_t>(LastGamesWindow)) {
        std::int64_t lastTenSum = 0;
        for (const int score : m_last)
            lastTenSum += score;
        figures.lastTenAverage = averageOf(lastTenSum, LastGamesWindow);
    }
    figures.highGame = m_high;
    figures.lowGame = m_low;

    if (mode == StatMode::InGame) {
        figures.averageBefore = figures.averageNow;
        return figures;
    }
    if (m_lastValid) {
        figures.thisGameScore = m_lastScore;
        figures.rank = 1 + gamesAbove(m_lastScore);
    }
    if (figures.averageNow > figures.averageBefore)
        figures.reaction = Reaction::Cheer;
    else if (figures.averageNow < figures.averageBefore)
        figures.reaction = Reaction::Groan;
    return figures;
}

std::optional<StatFigures> computeStatFigures(const std::vector<std::string>& lines, StatMode mode)
{
    StatTally tally;
    for (const std::string& line : lines)
        tally.line(line);
    return tally.figures(mode);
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
