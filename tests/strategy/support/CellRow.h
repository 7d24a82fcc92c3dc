// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardRow.h"
#include "Position.h"

#include "support/Columns.h"

#include <sstream>
#include <string>

namespace tumbo::test {

// The rows that take entries, in the order a column string lists them.
inline constexpr BoardRow ColumnRows[] = {
    BoardRow::Ones,      BoardRow::Twos,  BoardRow::Threes,       BoardRow::Fours,
    BoardRow::Fives,     BoardRow::Sixes, BoardRow::ThreeOfAKind, BoardRow::FourOfAKind,
    BoardRow::FullHouse, BoardRow::Flush, BoardRow::Straight,     BoardRow::Tumbo,
    BoardRow::Dumper,
};

// A seat's column from the texts of its cells, Ones to Dumper, "-" for a free cell:
// "3 6 9 12 15 - 20 0 25 25 40 0 60" is a column with Sixes free and a Tumbo scored 0.
inline SeatPosition columnFromCells(const std::string& cells, int dumpersLeft, bool doublerUsed)
{
    std::istringstream in(cells);
    std::string named;
    for (BoardRow row : ColumnRows) {
        std::string text;
        in >> text;
        if (text != "-")
            named += std::string(rowInfo(row).suffix) + ":" + text + " ";
    }
    return column(named, dumpersLeft, doublerUsed);
}

} // namespace tumbo::test
