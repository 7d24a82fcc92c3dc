// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tumbo {

// What a game needs to take a kept game's moves again: its history records went on file when
// they were first made, so none is written twice, and its board began with these averages.
struct KeptReplay
{
    std::vector<std::pair<std::string, int>> averages; // by player name
    bool filesFail = false; // the move being taken could not put its records on file at first
};

} // namespace tumbo
