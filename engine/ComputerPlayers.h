// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace tumbo {

// How well a computer player plays: a beginner, a good player, or the exact best.
enum class ComputerStrength
{
    Beginner,
    Good,
    Best,
};

struct ComputerPlayer
{
    const char* name; // a PlayerName: it names the computer's history file like anyone's
    ComputerStrength strength;
};

// The computer players, weakest first. Each name is short enough for a name header with its
// marker.
inline constexpr ComputerPlayer ComputerPlayers[] = {
    {"Cubby", ComputerStrength::Beginner},
    {"Rollo", ComputerStrength::Good},
    {"Maven", ComputerStrength::Best},
};

// The strength of the computer player a seat of this name holds; nothing for a person.
std::optional<ComputerStrength> computerStrengthOf(const std::string& playerName);

// A name that a person may not take: a computer player's, letter case aside.
bool isComputerPlayerName(const std::string& name);

} // namespace tumbo
