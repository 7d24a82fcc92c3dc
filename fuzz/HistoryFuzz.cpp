// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a history file: every score field reads as an independent parser reads it, and
// in range; the whole-number average lies between the lowest and highest game; and a record
// the game writes, for any date, time and score, reads back.
#include "FuzzCheck.h"
#include "LinePieces.h"

#include "Clock.h"
#include "HistoryRecord.h"
#include "StatFigures.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

using tumbo::fuzz::require;

namespace {

// The input is used twice. First it is split into lines, and checkLines compares the game's score
// parser with referenceScore and tests the average; the same content then goes through
// ScoreAverage in uneven blocks, which must give the same average. After that the bytes serve as a
// source of numbers for checkWrittenRecord, which writes one record and parses it again. Nothing
// is kept between runs, and the first rule that fails aborts the process.
constexpr std::size_t ScoreFieldStart = 17;
constexpr std::size_t ScoreFieldWidth = 4;

// Character positions 18-21 read with the standard library's number parser: leading spaces, at
// most one sign, then nothing but digits.
std::optional<int> referenceScore(std::string_view line)
{
    // Positions count characters, not bytes, so a two-byte letter earlier in the line moves the
    // field's byte offset but not its index. A line of 17 characters or fewer leaves the text
    // empty, which from_chars refuses.
    const std::string text = tumbo::fuzz::joinCharacters(tumbo::fuzz::characters(line),
                                                         ScoreFieldStart, ScoreFieldWidth);
    std::string_view field = text;
    // With nothing but spaces the search gives npos, and min turns that into the field's size, the
    // most remove_prefix may take.
    field.remove_prefix(std::min(field.find_first_not_of(' '), field.size()));
    // from_chars accepts a minus but no plus, so the plus is dropped by hand. Without the inner
    // check "+-5" would then read as -5.
    if (field.starts_with('+')) {
        field.remove_prefix(1);
        if (field.starts_with('-'))
            return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size())
        return std::nullopt;
    return value;
}

// What a four-character field keeps of a score: its first four characters.
int storedScore(int score)
{
    // 12345 is kept as "1234", but -12345 as "-123", because the minus takes one of the four
    // places.
    return std::stoi(std::to_string(score).substr(0, ScoreFieldWidth));
}

void checkLines(const std::vector<std::string>& lines)
{
    // The bounds start crossed so that the first line sets both. Without lines they stay crossed,
    // which is why an empty history has its own rule below.
    int lowest = std::numeric_limits<int>::max();
    int highest = std::numeric_limits<int>::min();
    for (const std::string& line : lines) {
        const std::optional<int> score = tumbo::parseScoreField(line);
        require(score == referenceScore(line), "a score field reads as the reference reads it");
        if (score)
            require(*score >= -999 && *score <= 9999, "a score lies in -999..9999");
        // A line without a readable score counts as a game of 0, so a 7 and an unreadable line
        // bound the average by 0 and 7.
        lowest = std::min(lowest, score.value_or(0));
        highest = std::max(highest, score.value_or(0));
    }

    const int average = tumbo::averageScore(lines);
    if (lines.empty())
        require(average == 0, "no games average 0");
    else
        require(average >= lowest && average <= highest, "the average lies within the games");

    const std::string shown = tumbo::rightAlignedIn4(average);
    require(shown.size() == 4, "the seat's average is four characters");
    require(tumbo::parseScoreField(std::string(ScoreFieldStart, 'x') + shown) == average,
            "the seat's average reads back");
}

void checkWrittenRecord(FuzzedDataProvider& input)
{
    tumbo::LocalDateTime when;
    when.year = input.ConsumeIntegralInRange(1, 9999);
    when.month = input.ConsumeIntegralInRange(1, 12);
    // The day runs to 31 whatever the month, so 31 February is written too and must be refused on
    // reading.
    when.day = input.ConsumeIntegralInRange(1, 31);
    when.hour = input.ConsumeIntegralInRange(0, 23);
    when.minute = input.ConsumeIntegralInRange(0, 59);
    tumbo::DateTimeSeparators separators;
    // Only what the clock can take from a locale's formats.
    const char dateFormat[] = {input.ConsumeIntegral<char>(), '\0'};
    const char timeFormat[] = {input.ConsumeIntegral<char>(), '\0'};
    separators.date = tumbo::separatorInFormat(dateFormat, '/');
    separators.time = tumbo::separatorInFormat(timeFormat, ':');
    // Once the input has run out this is the smallest int, -2147483648, whose field must hold
    // "-214".
    const int score = input.ConsumeIntegral<int>();

    const std::string record = tumbo::formatHistoryRecord(when, separators, score);
    require(record.size() == tumbo::HistoryRecordLength, "a record is 21 characters");
    require(record[2] == separators.date && record[5] == separators.date,
            "the date separator stands at positions 3 and 6");
    require(record[10] == '|' && record[16] == '|', "bars stand at positions 11 and 17");
    require(record[13] == separators.time, "the time separator stands at position 14");
    require(tumbo::parseScoreField(record) == storedScore(score),
            "a record's score reads back as its first four characters");

    const std::vector<std::string> read = tumbo::splitLines(record);
    require(read.size() == 1 && read.front() == record, "a record is one line as it stands");

    const std::optional<tumbo::CalendarDate> date = tumbo::parseRecordDate(record);
    // ok() knows month lengths and leap years: 29 February passes in 2024 and fails in 2023.
    const bool real =
        std::chrono::year_month_day(std::chrono::year(when.year),
                                    std::chrono::month(static_cast<unsigned>(when.month)),
                                    std::chrono::day(static_cast<unsigned>(when.day)))
            .ok();
    require(date.has_value() == real, "a record's date reads back exactly when it is real");
    if (date)
        require(*date == tumbo::CalendarDate{when.year, when.month, when.day},
                "a record's date reads back month first");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = tumbo::splitLines(content);
    checkLines(lines);

    // As the game reads a history: in blocks, keeping only the start of each line.
    tumbo::ScoreAverage games;
    // The splitter is finished before this returns, so the average is asked for only after all
    // content has gone in.
    tumbo::fuzz::splitInPieces(content, games, tumbo::HistoryRecordLength);
    require(games.average() == tumbo::averageScore(lines),
            "the average read in one pass is the average of the whole lines");

    FuzzedDataProvider input(data, size);
    checkWrittenRecord(input);
    return 0;
}
