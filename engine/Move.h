// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardRow.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tumbo {

// Everything a player can do at the board, as a value that can be written down, sent and
// replayed. The text form is one line of words separated by single spaces, lower case:
//
//   pick N          pick die N (1..5) to be rolled again
//   unpick N        take back the pick of die N
//   roll            Roll Dice
//   double          DOUBLE
//   enter ROW       enter the dice in the current seat's row: Ones Twos Threes Fours Fives
//                   Sixes 3K 4K FH Fl Str Tumbo Dumper (as the cells are named)
//   new yes|no      Game, New, with the answer to the question of abandoning a running game
//   players NAME... a pick of players in seat order, at most six; each name is UTF-8 of 1 to
//                   10 characters with "%", space and control bytes written as "%" and two
//                   upper-case hex digits
//   next            hand the game on after a column completes: the next seat's turn, or the
//                   game over after the last column
//
// The form goes into files and onto the network: words and rows keep their spelling.
struct Move
{
    enum class Kind
    {
        Pick,
        Unpick,
        Roll,
        Double,
        Enter,
        New,
        Players,
        Next,
    };

    Kind kind = Kind::Roll;
    int die = 0;                    // Pick, Unpick: 1..DieCount
    BoardRow row = BoardRow::Ones;  // Enter: a row that takes entries
    bool abandon = false;           // New: the answer Yes to abandoning a running game
    std::vector<std::string> names; // Players: seat order, none empty

    static Move pick(int die) { return {Kind::Pick, die, BoardRow::Ones, false, {}}; }
    static Move unpick(int die) { return {Kind::Unpick, die, BoardRow::Ones, false, {}}; }
    static Move roll() { return {Kind::Roll, 0, BoardRow::Ones, false, {}}; }
    static Move doubler() { return {Kind::Double, 0, BoardRow::Ones, false, {}}; }
    static Move enter(BoardRow row) { return {Kind::Enter, 0, row, false, {}}; }
    static Move newGame(bool abandon) { return {Kind::New, 0, BoardRow::Ones, abandon, {}}; }
    static Move next() { return {Kind::Next, 0, BoardRow::Ones, false, {}}; }
    // The names as the Pick Players boxes hold them: the first six boxes, empty ones dropped,
    // each cut to a player name's length.
    static Move players(const std::vector<std::string>& boxes);

    bool operator==(const Move&) const = default;
};

// Why a text is no move.
enum class MoveTextError
{
    Empty,
    TooLong,         // longer than any move's text
    UnknownWord,     // the first word names no move
    MissingArgument, // pick, unpick, enter and new need one
    ExtraText,       // something follows a complete move, or a space is doubled
    BadDie,          // not a die number 1..5
    BadRow,          // no row that takes entries
    BadAnswer,       // neither yes nor no
    BadName,         // empty, too long, badly escaped or not UTF-8
    TooManyNames,
};

struct ParsedMove
{
    std::optional<Move> move;
    MoveTextError error = MoveTextError::Empty; // when there is no move
};

// The longest text a move can have: "players" and six names of ten four-byte characters.
inline constexpr std::size_t MaxMoveTextLength = 7 + MaxSeats * (1 + 10 * 4);

std::string moveText(const Move& move);
ParsedMove parseMove(std::string_view text);
// A few words for logs and test failures.
const char* describe(MoveTextError error);

} // namespace tumbo
