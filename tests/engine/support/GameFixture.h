// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FakeView.h"
#include "FixedClock.h"
#include "Game.h"
#include "ScriptedDice.h"
#include "TempWorkDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tumbo::test {

// A history line as the fixture's clock dates it.
inline std::string historyLine(int score)
{
    const std::string text = std::to_string(score);
    return "03/07/2026|09:05|" + std::string(4 - text.size(), ' ') + text + "\r\n";
}

// What the program does once a move has completed a column: the stat board, then the hand-over
// to the next seat or to the game over.
inline void handOver(Game& game, FakeView& view)
{
    if (!game.handOverDue())
        return;
    view.showStatBoard();
    game.take(Move::next());
}

// A game wired to recording fakes, in a working directory of its own.
class GameFixture : public ::testing::Test
{
protected:
    TempWorkDir dir;
    FakeView view;
    SoundGate sounds{view};
    ScriptedDice dice;
    FixedClock clock;
    Game game{view, sounds, dice, clock};

    GameState& state() { return game.state(); }

    void start(const std::vector<std::string>& names)
    {
        ASSERT_TRUE(game.SeatPlayers(names));
        game.NewGame();
    }

    // Puts these dice on the table as if they had just been rolled.
    void setDice(const std::string& diceText)
    {
        const DiceText d = parseDice(diceText);
        state().Dice = d.values;
        state().DiceColors = d.colors;
    }

    // The current seat enters these dice in a row; the log then holds this entry only.
    void enter(BoardRow row, const std::string& diceText)
    {
        setDice(diceText);
        view.clear();
        game.CellClicked(state().CurrentSeat, row);
        handOver();
    }

    void handOver() { test::handOver(game, view); }

    // A whole turn as a player plays it: every die picked, one more roll, a cell clicked.
    void playTurn(BoardRow row, const std::string& diceText)
    {
        for (int die = 1; die <= DieCount; ++die)
            game.ImageClick(die);
        dice.queueRoll(diceText);
        game.btnRollDiceClick();
        game.CellClicked(state().CurrentSeat, row);
        handOver();
    }

    std::string cell(int seat, BoardRow row) const { return game.board().cellText(seat, row); }
    int score(int seat, BoardRow row) { return state().RowScores[seat][row]; }
};

} // namespace tumbo::test
