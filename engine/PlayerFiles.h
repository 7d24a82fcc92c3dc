// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "IoResult.h"

#include <string>

namespace tumbo {

// A player's name names files in the working directory, so it must be a
// plain file name there: no separators, no control characters, not "." or "..".
Status checkPlayerFileName(const std::string& playerName);

std::string historyFileName(const std::string& playerName);
std::string pictureFileName(const std::string& playerName);

} // namespace tumbo
