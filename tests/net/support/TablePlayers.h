// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Move.h"
#include "Position.h"
#include "Rules.h"

#include <random>
#include <vector>

namespace tumbo::test {

// A person at the board, as the tests play one: any move the rules allow, picked at random from a
// seed, so the games go where computers do not (doubling a poor entry, rolling dice it should
// keep, a roll with nothing picked).
class RandomPerson
{
public:
    explicit RandomPerson(unsigned seed) : m_engine(seed) {}

    Move next(const GamePosition& game)
    {
        const TurnPosition& turn = game.turn;
        const SeatPosition& seat = game.seats[game.currentSeat];
        std::vector<Move> moves;
        if (turn.rollCount != 0) {
            for (int die = 1; die <= DieCount; ++die) {
                if (turn.rollFlags[die] == 0)
                    moves.push_back(Move::pick(die));
            }
            moves.push_back(Move::roll());
        }
        if (!seat.doublerUsed && !turn.doublerPending)
            moves.push_back(Move::doubler());
        const std::size_t entries = moves.size();
        for (BoardRow row : enterableRows(seat))
            moves.push_back(Move::enter(row));
        // One move in four an entry, once the dice are thrown: the turns do not drag on.
        if (entries < moves.size() && std::uniform_int_distribution<int>(0, 3)(m_engine) == 0)
            return moves[std::uniform_int_distribution<std::size_t>(entries,
                                                                    moves.size() - 1)(m_engine)];
        return moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(m_engine)];
    }

private:
    std::mt19937 m_engine;
};

} // namespace tumbo::test
