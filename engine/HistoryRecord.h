// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Clock.h"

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
// anything else (or nothing) makes the field invalid.
std::optional<int> parseScoreField(std::string_view line);

// Lines ended by CR LF, LF or CR; a last line without an ending still counts. Each line comes
// out in UTF-8: one that is not valid UTF-8 is read as Windows-1252.
std::vector<std::string> splitLines(std::string_view content);

// Every line is a game; an invalid score counts as 0; no lines give 0.
int averageScore(const std::vector<std::string>& lines);

} // namespace tumbo
