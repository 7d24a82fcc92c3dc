// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardRow.h"
#include "ByRow.h"
#include "OneBased.h"

#include <string>

namespace tumbo {

// The texts of a cell are the game's memory of which categories are used:
// a cell is free exactly when its text is empty.
class ScoreBoard
{
public:
    ScoreBoard();

    // seat is 1..MaxSeats
    const std::string& cellText(int seat, BoardRow row) const { return m_cells[seat][row]; }
    void setCellText(int seat, BoardRow row, const std::string& text) { m_cells[seat][row] = text; }
    void clearCells();

    const std::string& nameHeader(int seat) const { return m_nameHeaders[seat]; }
    void setNameHeader(int seat, const std::string& text) { m_nameHeaders[seat] = text; }
    const std::string& averageHeader(int seat) const { return m_averageHeaders[seat]; }
    void setAverageHeader(int seat, const std::string& text) { m_averageHeaders[seat] = text; }

    bool columnShown(int seat) const { return m_columnShown[seat]; }
    void setColumnShown(int seat, bool shown) { m_columnShown[seat] = shown; }
    bool cellsEnabled(int seat) const { return m_cellsEnabled[seat]; }
    void setCellsEnabled(int seat, bool enabled) { m_cellsEnabled[seat] = enabled; }
    bool seatMarked(int seat) const { return m_seatMarked[seat]; }
    void setSeatMarked(int seat, bool marked) { m_seatMarked[seat] = marked; }

private:
    OneBased<ByRow<std::string>, MaxSeats> m_cells;
    OneBased<std::string, MaxSeats> m_nameHeaders;
    OneBased<std::string, MaxSeats> m_averageHeaders;
    OneBased<bool, MaxSeats> m_columnShown;
    OneBased<bool, MaxSeats> m_cellsEnabled;
    OneBased<bool, MaxSeats> m_seatMarked;
};

// The text a value is written as: its decimal digits, cut to 4 characters.
std::string cellTextOf(int value);

// What the game reads back from a cell: its first 4 characters.
std::string cutCellText(const std::string& text);

} // namespace tumbo
