// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Clock.h"
#include "LineSplitter.h"
#include "TextCut.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tumbo {

inline constexpr std::size_t HistoryRecordLength = 21;

// "mm/dd/yyyy|hh:mm|ssss": month first whatever the user's date order.
std::string formatHistoryRecord(const LocalDateTime& when, DateTimeSeparators separators,
                                int score);

// A number right-aligned with spaces to 4 characters, cut to the first 4.
std::string rightAlignedIn4(long long value);

// The score in character positions 18-21: leading spaces and one sign allowed,
// anything else (or nothing) makes the field invalid. Inline: the readers of a history call it
// for every one of millions of lines.
inline std::optional<int> parseScoreField(std::string_view line)
{
    constexpr std::size_t ScoreFieldStart = 17;
    constexpr std::size_t ScoreFieldLength = 4;
    // Positions count characters: a record from an older file may hold letters of more than
    // one byte before its score.
    const std::string_view field = charactersAt(line, ScoreFieldStart, ScoreFieldLength);
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ')
        ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) {
        negative = field[i] == '-';
        ++i;
    }
    if (i == field.size())
        return std::nullopt;
    int value = 0;
    for (; i < field.size(); ++i) {
        if (field[i] < '0' || field[i] > '9')
            return std::nullopt;
        value = value * 10 + (field[i] - '0');
    }
    return negative ? -value : value;
}

// Lines ended by CR LF, LF or CR; a last line without an ending still counts. Each line comes
// out in UTF-8: one that is not valid UTF-8 is read as Windows-1252.
std::vector<std::string> splitLines(std::string_view content);

// The average under a player's name, a line at a time: every line is a game, an invalid score
// counts as 0, and no lines give 0. Each line needs only its first HistoryRecordLength characters.
class ScoreAverage : public LineSink
{
public:
    void line(std::string_view text) override;
    int average() const;

private:
    long long m_lines = 0;
    long long m_sum = 0;
};

int averageScore(const std::vector<std::string>& lines);

} // namespace tumbo
