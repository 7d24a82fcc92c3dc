// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ComputerPlayers.h"

#include <optional>
#include <string>

namespace tumbo {

// Who plays a seat: a person at this computer, a computer player of a strength, or a player
// elsewhere, whose moves arrive from outside.
struct PlayedBy
{
    enum class Kind
    {
        Person,
        Computer,
        Remote,
    };
    Kind kind = Kind::Person;
    ComputerStrength strength = ComputerStrength::Beginner; // Computer only

    static PlayedBy person() { return {}; }
    static PlayedBy computer(ComputerStrength strength) { return {Kind::Computer, strength}; }
    static PlayedBy remote() { return {Kind::Remote, ComputerStrength::Beginner}; }

    std::optional<ComputerStrength> computerStrength() const
    {
        return kind == Kind::Computer ? std::optional(strength) : std::nullopt;
    }
    bool operator==(const PlayedBy&) const = default;
};

// Who takes a seat picked by this name: a computer player's name seats that computer (the
// names are reserved), any other name a person.
inline PlayedBy playedByName(const std::string& playerName)
{
    const std::optional<ComputerStrength> strength = computerStrengthOf(playerName);
    return strength ? PlayedBy::computer(*strength) : PlayedBy::person();
}

} // namespace tumbo
