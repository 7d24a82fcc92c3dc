// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameRecord.h"
#include "GameState.h"
#include "PlayedBy.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tumbo {

// An unfinished game kept on disk, so that the next start can go on with it. The file is text,
// one record a line, each line ending in LF and opening with the CRC-32 of the rest of the line
// in eight lower-case hex digits and a space:
//
//   tumbo kept game 1                 the format's version
//   rules 00c0ffee00c0ffee            the rules' fingerprint, sixteen hex digits
//   seat person 87 Ann                a seat, in seat order: who plays it (person, computer-
//   seat computer-best 0 Maven        beginner, computer-good, computer-best, remote), the
//                                     average its header began with, and the name as a move
//                                     writes it
//   step filed 10 4 1 ... players Ann Maven   a move: whether the history records it made went
//   step filed 0 pick 3                       on file (filed, unfiled), how many draws its rolls
//                                             made, the draws, then the move's own text
//   ahead 2049:1311:57 0:0:-1 ...     before a move that may write history records, each seat's
//                                     history as it stood (device:inode:size, -1 for none); the
//                                     move's step follows once it is taken
//
// The first step is always the pick of players that started the game. Steps are only ever
// appended; a last line without its LF is a step whose writing never finished, and is read as
// never written.
struct KeptSeat
{
    std::string name;
    PlayedBy playedBy;
    int average = 0;

    bool operator==(const KeptSeat&) const = default;
};

struct KeptStep
{
    RecordedMove recorded;
    bool filed = true; // every history record the move wrote went on file

    bool operator==(const KeptStep&) const = default;
};

// A history file as it stood before a move that may write records: -1 for no file.
struct HistoryMark
{
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = -1;

    bool operator==(const HistoryMark&) const = default;
};

struct KeptGame
{
    std::uint64_t rules = 0;
    std::vector<KeptSeat> seats;
    std::vector<KeptStep> steps;
    // Each seat's history before the last step's move, when the file ends while that move was
    // under way: whatever it put on file is not yet kept as a step.
    std::optional<std::vector<HistoryMark>> underWay;

    bool operator==(const KeptGame&) const = default;
};

inline constexpr int KeptGameVersion = 1;

// The most steps a game can keep: its start, then per seat and turn at most five picks and a
// DOUBLE before each of its three rolls, and the entry. Turns are bounded by two per row.
inline constexpr std::size_t MaxKeptSteps = 1 + MaxSeats * 2 * RowCount * (3 * (DieCount + 2) + 1);
// The longest line (an ahead line is shorter): the check, "step unfiled", two digits of count, ten
// draws and the move.
inline constexpr std::size_t MaxKeptLineLength =
    9 + 13 + 3 + 2 * DieCount * 2 + MaxMoveTextLength + 1;
// No game makes a larger file, with an ahead line before every step; one that is larger is
// not read.
inline constexpr std::size_t MaxKeptAheadLength = 9 + 5 + MaxSeats * (3 * 21) + 1;
inline constexpr std::size_t MaxKeptGameBytes =
    (MaxKeptSteps + 3 + MaxSeats) * MaxKeptLineLength + MaxKeptSteps * MaxKeptAheadLength;

// A line of the file: its check, the body and its end.
std::string checkedKeptLine(const std::string& body);
std::string keptHeaderText(const KeptGame& game);
std::string keptStepLine(const KeptStep& step);
std::string keptAheadLine(const std::vector<HistoryMark>& marks);
// The whole file of a game.
std::string keptGameText(const KeptGame& game);

// Why a file holds no game to go on with.
enum class KeptGameProblem
{
    Damaged,      // a line fails its check or is no record of its place
    CutShort,     // the header or the first step is missing
    OtherVersion, // written by another version of the format
    OtherRules,   // kept under rules with another fingerprint
};

struct ParsedKeptGame
{
    std::optional<KeptGame> game;
    KeptGameProblem problem = KeptGameProblem::Damaged; // when there is no game
    std::size_t line = 0;                               // Damaged: the line, from 1
};

// rules: the fingerprint of the rules this program plays by.
ParsedKeptGame parseKeptGame(std::string_view text, std::uint64_t rules);

// "person", "computer-best", ...; none for a word that names nobody.
const char* playedByWord(const PlayedBy& playedBy);
std::optional<PlayedBy> playedByOfWord(std::string_view word);

} // namespace tumbo
