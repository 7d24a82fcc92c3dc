// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DiceRandom.h"
#include "GameState.h"

#include <cassert>
#include <deque>
#include <string>

namespace tumbo::test {

// Dice as "66543 gpgpp": values of dice 1..5, then their colours.
struct DiceText
{
    DieValues values;
    DieValues colors;
};

inline DiceText parseDice(const std::string& text)
{
    assert(text.size() == 11 && text[5] == ' ');
    DiceText dice;
    for (int n = 1; n <= 5; ++n) {
        dice.values[n] = static_cast<std::uint8_t>(text[static_cast<std::size_t>(n - 1)] - '0');
        dice.colors[n] = text[static_cast<std::size_t>(n + 5)] == 'g' ? Green : Pink;
    }
    return dice;
}

// Hands out queued draws; once the queue is empty, rolls of 1 in green.
class ScriptedDice : public DiceRandom
{
public:
    // Queues one roll of the listed dice (die order), value then colour per die.
    void queueRoll(const std::string& diceText, int dieCount = 5)
    {
        const DiceText dice = parseDice(diceText);
        for (int n = 1; n <= dieCount; ++n) {
            m_draws.push_back(dice.values[n]);
            m_draws.push_back(dice.colors[n]);
        }
    }
    void queueDraw(int value) { m_draws.push_back(value); }
    std::size_t pending() const { return m_draws.size(); }

    int draw([[maybe_unused]] int highest) override
    {
        if (m_draws.empty())
            return 1;
        const int value = m_draws.front();
        m_draws.pop_front();
        assert(value >= 1 && value <= highest);
        return value;
    }

private:
    std::deque<int> m_draws;
};

} // namespace tumbo::test
