// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryRecord.h"

#include "TextCut.h"
#include "TextEncoding.h"

#include <cstdio>

namespace tumbo {

namespace {
constexpr std::size_t ScoreFieldStart = 17;
constexpr std::size_t ScoreFieldLength = 4;
} // namespace

std::string formatHistoryRecord(const LocalDateTime& when, DateTimeSeparators separators, int score)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d%c%02d%c%04d|%02d%c%02d|", when.month % 100,
                  separators.date, when.day % 100, separators.date, when.year % 10000,
                  when.hour % 100, separators.time, when.minute % 100);
    return text + rightAlignedIn4(score);
}

std::string rightAlignedIn4(long long value)
{
    std::string digits = std::to_string(value);
    if (digits.size() < 4)
        digits.insert(0, 4 - digits.size(), ' ');
    return digits.substr(0, 4);
}

std::optional<int> parseScoreField(std::string_view line)
{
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

std::vector<std::string> splitLines(std::string_view content)
{
    // A byte order mark is an editor's, not part of the first line.
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (content.substr(0, ByteOrderMark.size()) == ByteOrderMark)
        content.remove_prefix(ByteOrderMark.size());

    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < content.size(); ++i) {
        if (content[i] != '\r' && content[i] != '\n')
            continue;
        lines.push_back(legacyLineToUtf8(content.substr(start, i - start)));
        if (content[i] == '\r' && i + 1 < content.size() && content[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < content.size())
        lines.push_back(legacyLineToUtf8(content.substr(start)));
    return lines;
}

int averageScore(const std::vector<std::string>& lines)
{
    if (lines.empty())
        return 0;
    long long sum = 0;
    for (const std::string& line : lines)
        sum += parseScoreField(line).value_or(0);
    return static_cast<int>(sum / static_cast<long long>(lines.size()));
}

} // namespace tumbo
