// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "HistoryRecord.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace tumbo::test {

// The history line of game number `game` (1, 2, ...): one game a day from 01/01/2026.
inline std::string record(int game, const std::string& scoreField)
{
    char date[32];
    std::snprintf(date, sizeof date, "%02d/%02d/2026", 1 + (game - 1) / 28, 1 + (game - 1) % 28);
    return std::string(date) + "|20:15|" + scoreField;
}

// A history file as "240 x 251 _": a score per game, "x" a damaged score field, "_" an
// empty line. A word counts as a line of the file whatever it holds.
inline std::vector<std::string> history(const std::string& games)
{
    std::vector<std::string> lines;
    std::istringstream words(games);
    std::string word;
    while (words >> word) {
        const int game = static_cast<int>(lines.size()) + 1;
        if (word == "x")
            lines.push_back(record(game, " 2x5"));
        else if (word == "_")
            lines.emplace_back();
        else
            lines.push_back(record(game, rightAlignedIn4(std::stoi(word))));
    }
    return lines;
}

} // namespace tumbo::test
