// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace tumbo {

class Game;
struct MoveOutcome;

// What follows a completed column whose record went on file: its stat board, then the
// hand-over that begins the next seat's turn or ends the game. Whoever took the move runs it
// once the game has returned the move, so that no dialog opens while a move is under way.
class ColumnEnd
{
public:
    ColumnEnd(Game& game, std::function<void()> showStatBoard);

    void moveTaken(const MoveOutcome& outcome);
    // A game rebuilt from its kept moves may stand where a stat board was open when the
    // program ended: it is shown again, and the game handed on.
    void handOverIfDue();

private:
    Game& m_game;
    std::function<void()> m_showStatBoard;
};

} // namespace tumbo
