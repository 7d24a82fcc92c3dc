// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DiceRandom.h"
#include "Move.h"
#include "MoveOutcome.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace tumbo {

class Game;

// A move the game took, with every draw its rolls made (value, then colour, die by die): enough
// to take it again on the same dice.
struct RecordedMove
{
    Move move;
    std::vector<int> draws;

    bool operator==(const RecordedMove&) const = default;
};

// The draws of a move's rolls, in the order the game made them.
std::vector<int> drawsOf(const MoveOutcome& outcome);

// Adds a move to a game's record once the game has taken it; a refused move changed nothing
// and is left out.
void recordMove(std::vector<RecordedMove>& record, const Move& move, const MoveOutcome& outcome);

// Hands the game the draws of one recorded move at a time, and notices when the rules ask for
// more, fewer or other draws than the record holds.
class RecordedDice : public DiceRandom
{
public:
    void load(const std::vector<int>& draws);
    int draw(int highest) override;
    // Every loaded draw was used, each in its range, and no more were asked for.
    bool usedAsRecorded() const { return !m_broken && m_next == m_draws.size(); }

private:
    std::vector<int> m_draws;
    std::size_t m_next = 0;
    bool m_broken = false;
};

// Where a rebuild stopped: the record's move at place (counted from 0) was refused, or asked
// for other dice than it drew.
struct RebuildStop
{
    std::size_t place = 0;
    std::optional<Refusal> refused; // none: the dice differed

    bool operator==(const RebuildStop&) const = default;
};

// Takes the record's first count moves again on a game that has only been started up and
// draws from dice; none when every move was taken as recorded. beforeMove, given, runs before
// each move with its place, to bring what lies outside the game to where it stood.
std::optional<RebuildStop> rebuild(Game& game, RecordedDice& dice,
                                   const std::vector<RecordedMove>& record, std::size_t count,
                                   const std::function<void(std::size_t)>& beforeMove = {});

} // namespace tumbo
