// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComputerPlayers.h"

namespace tumbo {

namespace {

char foldedLetter(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (foldedLetter(a[i]) != foldedLetter(b[i]))
            return false;
    }
    return true;
}

} // namespace

std::optional<ComputerStrength> computerStrengthOf(const std::string& playerName)
{
    for (const ComputerPlayer& computer : ComputerPlayers) {
        if (playerName == computer.name)
            return computer.strength;
    }
    return std::nullopt;
}

bool isComputerPlayerName(const std::string& name)
{
    for (const ComputerPlayer& computer : ComputerPlayers) {
        if (equalIgnoringCase(name, computer.name))
            return true;
    }
    return false;
}

} // namespace tumbo
