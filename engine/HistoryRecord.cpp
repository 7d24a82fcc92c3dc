// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryRecord.h"

#include "TextCut.h"

#include <cstdio>

namespace tumbo {

// Writes a game as one history record and works out averages from such records. The date and time
// take 17 characters, so the score lands where parseScoreField looks for it, and averageScore
// passes each line through a ScoreAverage.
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
    // 87 comes out as two spaces and "87", 12345 as "1234".
    return digits.substr(0, 4);
}

std::vector<std::string> splitLines(std::string_view content)
{
    LineList list;
    LineSplitter splitter(list);
    splitter.feed(content);
    splitter.finish();
    // A member is not moved on return by itself; without the move every line would be copied.
    return std::move(list.lines);
}

void ScoreAverage::line(std::string_view text)
{
    ++m_lines;
    m_sum += parseScoreField(text).value_or(0);
}

int ScoreAverage::average() const
{
    // Whole-number division drops the fraction: 100 and 51 give 75.
    return m_lines == 0 ? 0 : static_cast<int>(m_sum / m_lines);
}

int averageScore(const std::vector<std::string>& lines)
{
    ScoreAverage games;
    for (const std::string& line : lines)
        games.line(line);
    return games.average();
}

} // namespace tumbo
