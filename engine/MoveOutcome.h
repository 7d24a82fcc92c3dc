// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardRow.h"
#include "IoResult.h"

#include <optional>
#include <vector>

namespace tumbo {

// Why the game did not take a move; nothing of the game changed.
enum class Refusal
{
    NoTurn,            // no turn is under way: before the first game, between games, game over,
                       // and from a column's completion to the hand-over
    NothingToHandOver, // next while no completed column waits to hand the game on
    NoSuchDie,         // a die number outside 1..DieCount
    NotARow,           // a total row, which takes no entries
    CellUsed,          // the cell holds an entry of this game
    NoDumpersLeft,     // the Dumper row after the seat's three dumpers
    NoRollsLeft,       // the turn's three rolls are made: the dice go on the board
    PickIsFinal,       // a picked die is rolled by the next roll; it cannot be taken back
    DoublerSpent,      // DOUBLE after the seat's one doubled entry of the game
    WaitingForRecord,  // a complete column's record is not on file yet: Roll Dice tries again
    NoPlayers,         // no seat is taken
    Declined,          // New while a game runs, answered No: the game goes on
};

// One die as it fell: its number 1..DieCount, face 1..6 and colour (Green or Pink).
struct DieDrawn
{
    int die = 0;
    int value = 0;
    int colour = 0;

    bool operator==(const DieDrawn&) const = default;
};

// A roll of the seat's picked dice, in die order; empty when nothing was picked.
struct Rolled
{
    int seat = 0;
    std::vector<DieDrawn> dice;

    bool operator==(const Rolled&) const = default;
};

struct Entered
{
    int seat = 0;
    BoardRow row = BoardRow::Ones;
    int points = 0;     // what the row now holds (doubled; the Dumper's total)
    int tumboBonus = 0; // 0, 100, or 200 when doubled
    bool doubled = false;

    bool operator==(const Entered&) const = default;
};

struct ColumnComplete
{
    int seat = 0;
    bool onFile = false; // its record went on file; if not, the game waits for it

    bool operator==(const ColumnComplete&) const = default;
};

// What a move did, in the order it happened: an entry, and the column it completed or the next
// seat's first roll. A completed column stops the move: the stat board is the program's to
// show, and the hand-over (next) brings the next seat's first roll or the game over. A New or a
// pick of players starts a game with its roll.
struct MoveOutcome
{
    std::optional<Refusal> refused;
    std::optional<Entered> entered;
    std::optional<ColumnComplete> columnComplete;
    std::vector<Rolled> rolls;
    bool gameStarted = false;
    std::optional<std::vector<int>> winners; // the game is over: the seats of the best total
    // Something could not be read or written; the window has said so.
    std::optional<Failure> failure;

    bool operator==(const MoveOutcome&) const = default;
};

} // namespace tumbo
