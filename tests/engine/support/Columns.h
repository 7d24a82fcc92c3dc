// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Position.h"
#include "Rules.h"

#include <cassert>
#include <ostream>
#include <sstream>
#include <string>

namespace tumbo {

// A column as its used cells and totals, for test messages.
inline void PrintTo(const SeatPosition& seat, std::ostream* os)
{
    for (int code = 1; code <= RowCount; ++code) {
        const BoardRow row = rowFromCode(code);
        if (seat.entered[row] || !isClickable(row))
            *os << rowInfo(row).suffix << ":" << seat.scores[row] << " ";
    }
    *os << "dumpers left " << int(seat.dumpersLeft) << (seat.doublerUsed ? ", doubled" : "");
}

} // namespace tumbo

namespace tumbo::test {

inline BoardRow rowNamed(const std::string& suffix)
{
    for (int code = 1; code <= RowCount; ++code) {
        if (suffix == rowInfo(rowFromCode(code)).suffix)
            return rowFromCode(code);
    }
    assert(!"no row has this name");
    return BoardRow::Grand;
}

// A seat's column from its used cells, named as the cells are: "Ones:3 3K:12 Dumper:20".
// "all:N" fills every category at N first. The totals are added up. As in play, the Dumper
// cell is used exactly when a dumper is spent.
inline SeatPosition column(const std::string& cells, int dumpersLeft = DumpersPerGame,
                           bool doublerUsed = false)
{
    SeatPosition seat;
    std::istringstream in(cells);
    std::string cell;
    while (in >> cell) {
        const std::size_t colon = cell.find(':');
        assert(colon != std::string::npos);
        const std::string name = cell.substr(0, colon);
        const int value = std::stoi(cell.substr(colon + 1));
        if (name == "all") {
            for (BoardRow row : CategoryRows) {
                seat.scores[row] = value;
                seat.entered[row] = true;
            }
            continue;
        }
        seat.scores[rowNamed(name)] = value;
        seat.entered[rowNamed(name)] = true;
    }
    assert(seat.entered[BoardRow::Dumper] == (dumpersLeft < DumpersPerGame));
    seat.dumpersLeft = static_cast<std::uint8_t>(dumpersLeft);
    seat.doublerUsed = doublerUsed;
    applyTotals(seat);
    return seat;
}

} // namespace tumbo::test
