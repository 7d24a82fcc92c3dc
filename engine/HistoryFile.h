// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "IoResult.h"
#include "StatFigures.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tumbo {

// Where an appended line went, which is all it takes to take exactly it back.
struct AppendedLine
{
    std::string fileName;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t sizeBefore = 0;
    std::int64_t sizeAfter = 0;
};

// Appends one line and CR LF to the file, creating it when it does not exist.
// The line goes in whole or not at all; nothing already there is touched, but a
// last line without its end gets one first. A name that is a symbolic link is
// refused. Other copies of the game appending meanwhile wait for the lock.
Status appendLine(const std::string& fileName, const std::string& line);
Result<AppendedLine> appendLineUndoably(const std::string& fileName, const std::string& line);

// Takes back a line appended a moment ago, under the lock: only while the name is still the
// same file and that file still ends where the line ended, for whatever another writer added
// since is not ours to remove. A file that is gone holds nothing to take back.
Status takeBackLine(const AppendedLine& line);

// The lines of a file; a file that does not exist gives no lines, one that cannot be read fails.
Result<std::vector<std::string>> readLinesIfPresent(const std::string& fileName);

// The readers of a history, each in one pass over the file, in memory that does not grow with it.
// The whole-number average under the player's name: 0 without a file.
Result<int> readAverageScore(const std::string& fileName);
// The stat board's figures: none without a file, or with a file of no lines.
Result<std::optional<StatFigures>> readStatFigures(const std::string& fileName, StatMode mode);

} // namespace tumbo
