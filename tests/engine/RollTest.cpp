// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GameFixture.h"

namespace tumbo::test {
namespace {

// These tests drive a game with queued dice and a recording view, then check what a roll does to
// the dice, pictures, sounds and roll count. The opening roll happens as part of starting the
// game, so its dice must be queued before the start. The shared setup clears the view afterwards,
// so sounds counted later come from the clicks of the test alone.
class Rolling : public GameFixture
{
protected:
    void begin()
    {
        dice.queueRoll("35361 gpggp");
        start({"Ann"});
        view.clear();
    }
};

TEST_F(Rolling, firstRollOfATurnRollsAllFiveDiceWithAnAsyncSoundEach)
{
    // With no game started the dice hold their default values and key preview is off, so pressing
    // 1 must leave flag 1 at 0.
    EXPECT_EQ(DieValues{}, state().Dice);
    EXPECT_FALSE(game.playArea().keyPreview);
    game.FormKeyPress('1');
    EXPECT_EQ(0, state().RollFlags[1]);

    dice.queueRoll("35361 gpggp");
    start({"Ann"});
    EXPECT_EQ(parseDice("35361 gpggp").values, state().Dice);
    EXPECT_EQ(parseDice("35361 gpggp").colors, state().DiceColors);
    EXPECT_EQ(std::vector<std::string>(5, "Rolldice.wav (async)"), view.sounds());
    EXPECT_EQ(1, state().RollCount);
    EXPECT_EQ("die3g", game.playArea().diePicture[1]);
    EXPECT_EQ("die6g", game.playArea().diePicture[4]);
    EXPECT_EQ("die1p", game.playArea().diePicture[5]);
    EXPECT_TRUE(game.playArea().keyPreview);
    EXPECT_FALSE(state().GameIdle);
    EXPECT_FALSE(game.playArea().pickForPlayEnabled);
}

TEST_F(Rolling, rollWithNothingPickedChangesNothing)
{
    begin();
    const DieValues before = state().Dice;
    game.btnRollDiceClick();
    EXPECT_EQ(before, state().Dice);
    EXPECT_TRUE(view.sounds().empty());
    EXPECT_EQ(1, state().RollCount);
    EXPECT_EQ(RollDiceState::Ready, game.playArea().rollDice);
}

TEST_F(Rolling, pickedDiceAloneAreRolledAndAllReappear)
{
    begin();
    game.Image2Click();
    game.FormKeyPress('5');
    EXPECT_FALSE(game.playArea().dieVisible[2]);
    EXPECT_FALSE(game.playArea().dieVisible[5]);
    // Dice 2 and 5 take two draws apiece, value before colour. Die 2 goes from 5 to 4 and keeps p
    // (draw 2); die 5 goes from 1 to 2 and turns from p to g (draw 1).
    dice.queueDraw(4), dice.queueDraw(2), dice.queueDraw(2), dice.queueDraw(1);
    game.btnRollDiceClick();
    EXPECT_EQ(parseDice("34362 gpggp").values, state().Dice);
    EXPECT_EQ(parseDice("35361 gpggg").colors, state().DiceColors);
    EXPECT_EQ(2u, view.sounds().size());
    EXPECT_EQ(2, state().RollCount);
    for (int die = 1; die <= DieCount; ++die)
        EXPECT_TRUE(game.playArea().dieVisible[die]) << "die " << die;
}

TEST_F(Rolling, theSameKeyTwicePicksTheDieOnce)
{
    begin();
    game.FormKeyPress('3');
    game.FormKeyPress('3');
    game.FormKeyPress('x');
    game.btnRollDiceClick();
    // One sound means one die rolled: the second 3 neither unpicks die 3 nor rolls it twice, and x
    // picks nothing.
    EXPECT_EQ(1u, view.sounds().size());
    EXPECT_EQ(0u, dice.pending());
}

TEST_F(Rolling, thirdRollSendsThePlayerToTheBoard)
{
    begin();
    game.Image1Click();
    game.btnRollDiceClick();
    game.Image1Click();
    game.btnRollDiceClick();
    // The opening roll was the first, so the second click makes the third. The count goes back to
    // 0 instead of reading 3.
    EXPECT_EQ(RollDiceState::ToBoard, game.playArea().rollDice);
    EXPECT_FALSE(game.playArea().rollDiceEnabled);
    EXPECT_EQ(0, state().RollCount);

    // The flags are set for the next turn, yet no die can be picked now.
    game.Image4Click();
    game.FormKeyPress('2');
    EXPECT_TRUE(game.playArea().dieVisible[4]);
    EXPECT_TRUE(game.playArea().dieVisible[2]);

    game.CellClicked(1, BoardRow::Ones);
    EXPECT_EQ(RollDiceState::Ready, game.playArea().rollDice);
    EXPECT_TRUE(game.playArea().rollDiceEnabled);
}

TEST_F(Rolling, pickingAllFiveCountsOneRoll)
{
    begin();
    for (int die = 1; die <= DieCount; ++die)
        game.ImageClick(die);
    game.btnRollDiceClick();
    // The count goes up per click, from 1 to 2, while the sound plays per die.
    EXPECT_EQ(2, state().RollCount);
    EXPECT_EQ(5u, view.sounds().size());
}

} // namespace
} // namespace tumbo::test
