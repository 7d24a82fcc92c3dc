// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "IoResult.h"
#include "StatFigures.h"

#include <string>
#include <vector>

namespace tumbo {

// Appends one line and CR LF to the file, creating it when it does not exist.
// The line goes in whole or not at all; nothing already there is touched, but a
// last line without its end gets one first. A name that is a symbolic link is
// refused. Other copies of the game appending meanwhile wait for the lock.
Status appendLine(const std::string& fileName, const std::string& line);

// The lines of a file; a file that does not exist gives no lines, one that cannot be read fails.
Result<std::vector<std::string>> readLinesIfPresent(const std::string& fileName);

// The readers of a history, each in one pass over the file, in memory that does not grow with it.
// The whole-number average under the player's name: 0 without a file.
Result<int> readAverageScore(const std::string& fileName);
// The stat board's figures: none without a file, or with a file of no lines.
Result<std::optional<StatFigures>> readStatFigures(const std::string& fileName, StatMode mode);

} // namespace tumbo
