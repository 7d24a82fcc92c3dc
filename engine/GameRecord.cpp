// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameRecord.h"

#include "Game.h"

#include <algorithm>

namespace tumbo {

std::vector<int> drawsOf(const MoveOutcome& outcome)
{
    std::vector<int> draws;
    for (const Rolled& roll : outcome.rolls) {
        for (const DieDrawn& die : roll.dice) {
            draws.push_back(die.value);
            draws.push_back(die.colour);
        }
    }
    return draws;
}

void recordMove(std::vector<RecordedMove>& record, const Move& move, const MoveOutcome& outcome)
{
    if (!outcome.refused)
        record.push_back({move, drawsOf(outcome)});
}

void RecordedDice::load(const std::vector<int>& draws)
{
    m_draws = draws;
    m_next = 0;
    m_broken = false;
}

int RecordedDice::draw(int highest)
{
    // A draw the record does not hold, or holds out of range, still gives the rules a die.
    if (m_next == m_draws.size()) {
        m_broken = true;
        return 1;
    }
    const int value = m_draws[m_next++];
    if (value < 1 || value > highest) {
        m_broken = true;
        return std::clamp(value, 1, highest);
    }
    return value;
}

std::optional<RebuildStop> rebuild(Game& game, RecordedDice& dice,
                                   const std::vector<RecordedMove>& record, std::size_t count,
                                   const std::function<void(std::size_t)>& beforeMove)
{
    for (std::size_t place = 0; place < count && place < record.size(); ++place) {
        if (beforeMove)
            beforeMove(place);
        dice.load(record[place].draws);
        const MoveOutcome outcome = game.take(record[place].move);
        if (outcome.refused)
            return RebuildStop{place, outcome.refused};
        if (!dice.usedAsRecorded())
            return RebuildStop{place, std::nullopt};
    }
    return std::nullopt;
}

} // namespace tumbo
