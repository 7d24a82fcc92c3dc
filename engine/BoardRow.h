// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tumbo {

inline constexpr int MaxSeats = 6;
inline constexpr int DieCount = 5;
inline constexpr int RollsPerTurn = 3;
inline constexpr int RowCount = 17;
inline constexpr int DumpersPerGame = 3;

// The rows of the score board; the codes index RowScores and the cells.
enum class BoardRow
{
    Ones = 1,
    Twos,
    Threes,
    Fours,
    Fives,
    Sixes,
    Upper,
    ThreeOfAKind,
    FourOfAKind,
    FullHouse,
    Flush,
    Straight,
    Tumbo,
    Dumper,
    Lower,
    Bonus,
    Grand,
};

constexpr int code(BoardRow row)
{
    return static_cast<int>(row);
}
constexpr BoardRow rowFromCode(int code)
{
    return static_cast<BoardRow>(code);
}

struct RowInfo
{
    const char* suffix; // forms the cell names: "P" + seat + suffix
    bool clickable;
};

const RowInfo& rowInfo(BoardRow row);

// The name of the cell of a seat in a row, such as "P13K".
std::string cellName(int seat, BoardRow row);

constexpr bool isClickable(BoardRow row)
{
    return row != BoardRow::Upper && row != BoardRow::Lower && row != BoardRow::Bonus &&
           row != BoardRow::Grand;
}

constexpr bool isUpperCategory(BoardRow row)
{
    return code(row) >= 1 && code(row) <= 6;
}

// The twelve rows that take exactly one entry a game (the Dumper row takes three).
inline constexpr BoardRow CategoryRows[] = {
    BoardRow::Ones,      BoardRow::Twos,  BoardRow::Threes,       BoardRow::Fours,
    BoardRow::Fives,     BoardRow::Sixes, BoardRow::ThreeOfAKind, BoardRow::FourOfAKind,
    BoardRow::FullHouse, BoardRow::Flush, BoardRow::Straight,     BoardRow::Tumbo,
};

} // namespace tumbo
