// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LineSplitter.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tumbo {

// An average held exactly in ten-thousandths, so that 245.5 is 2455000.
struct Average
{
    std::int64_t tenThousandths = 0;

    std::int64_t wholePart() const { return tenThousandths / 10000; } // towards zero
    auto operator<=>(const Average&) const = default;
};

// sum / count rounded to the nearest ten-thousandth, an exact half going to the even
// neighbour; no games give 0.
Average averageOf(std::int64_t sum, std::int64_t count);

struct CalendarDate
{
    int year = 0;
    int month = 0; // 1..12
    int day = 0;   // 1..31
    bool operator==(const CalendarDate&) const = default;
};

// The date of a history line: positions 1-10 as "mm?dd?yyyy", month first and any one
// character between the fields. None when they hold no real calendar date.
std::optional<CalendarDate> parseRecordDate(std::string_view line);

struct DatedScore
{
    int score = 0;
    std::optional<CalendarDate> date;
    bool operator==(const DatedScore&) const = default;
};

// After a game its record is the last line; during a game the running game is not on file.
enum class StatMode
{
    AfterGame,
    InGame
};

enum class Reaction
{
    Silent,
    Cheer,
    Groan
};

// Every figure of the stat board. Only lines with a valid score count, but for the last-ten
// window, which takes the last ten lines by position.
struct StatFigures
{
    StatMode mode = StatMode::InGame;
    // After a game only; none when the last line's score is damaged.
    std::optional<int> thisGameScore;
    std::optional<std::int64_t> rank;
    // During a game this is the average of every game on file.
    Average averageBefore;
    Average averageNow;
    std::int64_t scoreNeeded = 0;
    Average lastTenAverage;
    std::int64_t gamesPlayed = 0;
    // None when no line holds a valid score; equal scores keep the earliest line.
    std::optional<DatedScore> highGame;
    std::optional<DatedScore> lowGame;
    // After a game: cheer when the average rose, groan when it fell.
    Reaction reaction = Reaction::Silent;

    bool operator==(const StatFigures&) const = default;
};

// The figures of a history gathered a line at a time, oldest first, in one pass and in memory
// that stays the same however long the history is. Each line needs only its first
// HistoryRecordLength characters.
class StatTally : public LineSink
{
public:
    void line(std::string_view text) override;
    // None when no line was taken.
    std::optional<StatFigures> figures(StatMode mode) const;

private:
    static constexpr std::size_t LastGamesWindow = 10;

    void countScore(int score);
    std::int64_t gamesAbove(int score) const;

    std::int64_t m_lines = 0;
    std::int64_t m_sum = 0;
    std::int64_t m_count = 0;
    bool m_lastValid = false; // whether the last line's score is valid
    int m_lastScore = 0;      // and, if so, what it is
    // The scores of the last lines by position, a damaged one as 0, the oldest at m_lastNext.
    std::array<int, LastGamesWindow> m_last{};
    std::size_t m_lastNext = 0;
    std::optional<DatedScore> m_high;
    std::optional<DatedScore> m_low;
    // How many valid lines hold each score from the lowest counted up to the highest, and each
    // block of scores, of the 11,000 a field can hold: the rank of the last line, known only at
    // the end, is counted from them.
    static constexpr std::size_t ScoresPerBlock = 128;
    std::vector<std::int64_t> m_games;
    int m_lowestCounted = 0;
    std::array<std::int64_t, 11000 / ScoresPerBlock + 1> m_gamesByBlock{};
};

// The figures of a history file's lines, oldest first; none when the file holds no lines.
std::optional<StatFigures> computeStatFigures(const std::vector<std::string>& lines, StatMode mode);

// The sound of a reaction, or nullptr for silence.
const char* reactionSound(Reaction reaction);

// The value fields: a whole number right-aligned in 9 characters; an average with four
// decimals, right-aligned in 9 or bare ("245.5000").
std::string formatWholeIn9(std::int64_t value);
std::string formatAverageIn9(Average average);
std::string formatAverage(Average average);

} // namespace tumbo
