// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColumnEnd.h"

#include "Game.h"

namespace tumbo {

ColumnEnd::ColumnEnd(Game& game, std::function<void()> showStatBoard)
    : m_game(game), m_showStatBoard(std::move(showStatBoard))
{
}

void ColumnEnd::moveTaken(const MoveOutcome& outcome)
{
    if (outcome.columnComplete && outcome.columnComplete->onFile)
        handOverIfDue();
}

void ColumnEnd::handOverIfDue()
{
    if (!m_game.handOverDue())
        return;
    m_showStatBoard();
    m_game.take(Move::next());
}

} // namespace tumbo
