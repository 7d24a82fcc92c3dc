// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "IoResult.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tumbo {

// The roster of player names, in the order they were added, in the working directory.
inline constexpr char PlayerNameFile[] = "PlayerNm.Dat";

// Each line's first PlayerNameLength characters, the lines read as splitLines reads them.
std::vector<std::string> parseRoster(std::string_view content);

// Every name cut to PlayerNameLength characters, each followed by CR LF; what parseRoster reads
// back as the same names.
std::string formatRoster(const std::vector<std::string>& names);

// The names of the roster file; a file that does not exist is an empty roster.
Result<std::vector<std::string>> readRoster(const std::string& fileName = PlayerNameFile);

// The number of lines of the roster file, blank ones included.
Result<std::size_t> countRosterLines(const std::string& fileName = PlayerNameFile);

// Replaces the roster file as a whole: on any failure the old file stays as it was. A roster
// that is a symbolic link is refused, and neither it nor the file it names is written.
Status writeRoster(const std::vector<std::string>& names,
                   const std::string& fileName = PlayerNameFile);

// Removes the temporary files that a rewrite stopped part-way (a copy of the game killed, a
// power cut) left beside the roster; one that another copy is writing at the moment stays.
void removeRosterLeftovers(const std::string& fileName = PlayerNameFile);

// A name that can name the player's files; other roster lines are never seated.
bool isOfferableName(const std::string& name);

} // namespace tumbo
