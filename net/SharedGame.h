// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DiceRandom.h"
#include "Move.h"
#include "Position.h"
#include "Sha256.h"

#include <optional>
#include <string>
#include <vector>

namespace tumbo::net {

// The game every machine at a table follows, played by the pure rules alone: no board, no files,
// no sounds. Every machine keeps one and checks each move on it before its own game takes it.
struct SharedGame
{
    GamePosition position;
    std::vector<std::string> names; // seat order
    bool inPlay = false;            // started and not over
    bool over = false;
    // A column completed: nothing is played until next hands the game on (to the next seat's
    // first roll, or to the game over after the last column).
    bool handOverDue = false;
};

// Why a move between machines is not taken.
enum class Illegal
{
    NoTurn,            // the game has not started, is over, or waits for its hand-over
    NothingToHandOver, // next while no completed column waits to hand the game on
    NoRollsLeft,       // the turn's three rolls are made
    PickIsFinal,       // a pick cannot be taken back
    NotARow,           // no row that takes entries
    CellUsed,          // the seat's cell holds an entry
    NoDumpersLeft,     // the seat's three dumpers are spent
    DoublerSpent,      // the seat has doubled once this game
    NotAtTheTable,     // a new game or a pick of players: the table starts its one game itself
};

// A few words for logs and test failures.
const char* describe(Illegal why);

// The game's start: names seated in order and the first seat's first roll.
void startGame(SharedGame& game, const std::vector<std::string>& names, DiceRandom& dice);
std::optional<Illegal> illegalIn(const SharedGame& game, const Move& move);
// Takes a move that is not illegal, drawing its rolls from dice.
void takeMove(SharedGame& game, const Move& move, DiceRandom& dice);
// How many draws the move's rolls make: none for a move that rolls nothing.
int drawsOf(const SharedGame& game, const Move& move);

// One line of text for the whole position, the same on every machine that holds it.
std::string canonicalText(const SharedGame& game);
inline Digest digestOf(Sha256 sha, const SharedGame& game)
{
    return sha(canonicalText(game));
}

} // namespace tumbo::net
