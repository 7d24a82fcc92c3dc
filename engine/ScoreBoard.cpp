// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreBoard.h"

namespace tumbo {

namespace {
// Sets a new board's columns to shown and enabled, empties its cells, and cuts cell texts to one
// length for writing and reading alike.
constexpr std::size_t CellTextLength = 4;
}

ScoreBoard::ScoreBoard()
{
    m_columnShown.fill(true);
    m_cellsEnabled.fill(true);
}

void ScoreBoard::clearCells()
{
    for (auto& column : m_cells)
        column.fill(std::string());
}

std::string cellTextOf(int value)
{
    return cutCellText(std::to_string(value));
}

std::string cutCellText(const std::string& text)
{
    return text.substr(0, CellTextLength);
}

} // namespace tumbo
