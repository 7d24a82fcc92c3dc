// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FakeView.h"
#include "FixedClock.h"
#include "TempWorkDir.h"

#include "DiceRandom.h"
#include "Game.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tumbo::test {

// A game wired to recording fakes and started up, playing in the working directory of the
// moment: two tables on the same moves and dice can be compared in everything they show.
struct GameTable
{
    FakeView view;
    SoundGate sounds{view};
    FixedClock clock;
    Game game;

    explicit GameTable(DiceRandom& dice) : game(view, sounds, dice, clock) { game.StartUp(); }

    // Every header and cell of the six columns, as the board holds them.
    std::vector<std::string> boardTexts() const
    {
        std::vector<std::string> texts;
        const ScoreBoard& board = game.board();
        for (int seat = 1; seat <= MaxSeats; ++seat) {
            texts.push_back(board.nameHeader(seat) + "|" + board.averageHeader(seat));
            for (int row = 1; row <= RowCount; ++row)
                texts.push_back(board.cellText(seat, rowFromCode(row)));
        }
        return texts;
    }
};

// Every file of the working directory with what it holds; a link with where it points.
inline std::map<std::string, std::string> filesHere()
{
    namespace fs = std::filesystem;
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::current_path())) {
        const std::string name = entry.path().filename().string();
        files[name] = entry.is_symlink() ? "link to " + fs::read_symlink(entry.path()).string()
                                         : readFile(name);
    }
    return files;
}

} // namespace tumbo::test
