// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameRecord.h"
#include "IoResult.h"
#include "KeptGame.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tumbo {

class KeptGameFile;

// What a folder's kept game file holds, read and taken again aside, on a game of its own that
// shows nothing, before anything of it reaches the board.
struct FoundKeptGame
{
    enum class Trouble
    {
        None,       // no file, or a game to go on with
        Unreadable, // failure says why: not a regular file, too large, unreadable
        Damaged,    // line says where
        CutShort,
        OtherVersion,
        OtherRules,
        Refused, // the rules refuse the step at place (from 0), or it drew other dice
    };
    Trouble trouble = Trouble::None;
    std::optional<KeptGame> game;
    Failure failure;
    std::size_t line = 0;
    std::size_t place = 0;
    int turn = 0; // the turn of the seat to play, from 1
};

FoundKeptGame findKeptGame(const KeptGameFile& file, std::uint64_t rules);
// The same for a file's content.
FoundKeptGame checkKeptGame(const std::string& content, std::uint64_t rules);

} // namespace tumbo
