// SPDX-License-Identifier: GPL-3.0-or-later
#include "DecisionLog.h"
#include "GameReview.h"
#include "GameSnapshot.h"

#include "support/SharedModel.h"

#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace tumbo::test {
namespace {

using strategy::Decision;

std::string marks(const OneBased<bool, DieCount>& reroll)
{
    std::string text;
    for (bool again : reroll)
        text += again ? 'x' : '.';
    return text;
}

// A game watched as the coach watches it: a look after every event.
class Watched : public GameFixture
{
protected:
    strategy::DecisionLog log;

    void look() { log.observe(strategy::snapshotOf(game)); }
    void startWatched(const std::vector<std::string>& names, const std::string& firstRoll)
    {
        dice.queueRoll(firstRoll);
        start(names);
        look();
    }
    void pick(int die)
    {
        game.ImageClick(die);
        look();
    }
    void roll(const std::string& rolled, int count)
    {
        dice.queueRoll(rolled, count);
        game.btnRollDiceClick();
        look();
    }
    void click(BoardRow row, const std::string& nextFirstRoll = "11111 ggggg")
    {
        dice.queueRoll(nextFirstRoll);
        game.CellClicked(state().CurrentSeat, row);
        look();
    }
};

TEST_F(Watched, seesTheDiceRolledAgainAndTheCellOfEveryTurn)
{
    startWatched({"Ann"}, "61623 gpgpg");
    pick(2);
    pick(4);
    pick(5);
    roll("61211 gpggg", 3); // the first three for dice 2, 4 and 5: 6 6 6 1 2
    game.btnDoublerClick();
    look();
    click(BoardRow::Sixes);

    const std::vector<Decision>& made = log.decisions(1);
    ASSERT_EQ(3u, made.size());
    EXPECT_EQ(Decision::Kind::Keep, made[0].kind);
    EXPECT_EQ(".x.xx", marks(made[0].reroll));
    EXPECT_EQ(2, made[0].rollsLeft);
    // Entering after the second roll: the last roll was not taken.
    EXPECT_EQ(Decision::Kind::Keep, made[1].kind);
    EXPECT_EQ(".....", marks(made[1].reroll));
    EXPECT_EQ(1, made[1].rollsLeft);
    EXPECT_EQ(Decision::Kind::Entry, made[2].kind);
    EXPECT_EQ(BoardRow::Sixes, made[2].row);
    EXPECT_TRUE(made[2].doubled);
    const DiceText lay = parseDice("66612 gggpg");
    EXPECT_EQ(lay.values, made[2].dice);
    EXPECT_EQ(lay.colors, made[2].colours);
    EXPECT_EQ(1, made[2].turn);
}

TEST_F(Watched, takesTheRowEnteredNotTheTumboCellTheBonusFilled)
{
    startWatched({"Ann"}, "44444 gpgpg");
    click(BoardRow::ThreeOfAKind);
    const std::vector<Decision>& made = log.decisions(1);
    ASSERT_EQ(2u, made.size());
    EXPECT_EQ(BoardRow::ThreeOfAKind, made[1].row);
    EXPECT_FALSE(made[1].doubled);
}

TEST_F(Watched, keepsEachSeatsChoicesApartAndForgetsThemAtANewGame)
{
    startWatched({"Ann", "Bob"}, "65432 ggggg");
    click(BoardRow::Dumper);
    click(BoardRow::Ones);
    EXPECT_EQ(BoardRow::Dumper, log.decisions(1).back().row);
    EXPECT_EQ(BoardRow::Ones, log.decisions(2).back().row);
    EXPECT_EQ(1, log.decisions(2).back().turn);

    dice.queueRoll("11111 ggggg");
    game.NewGame();
    look();
    EXPECT_TRUE(log.decisions(1).empty());
    EXPECT_TRUE(log.decisions(2).empty());
}

// The last two turns of a seat, played once as the coach says and once not: the review lists
// the costly choices only, with what they cost against the best.
class Reviewed : public Watched
{
protected:
    void SetUp() override
    {
        startWatched({"Ann"}, "12345 gpgpg");
        // Thirteen turns fill everything but Sixes and one dumper; the doubler goes on Ones.
        game.btnDoublerClick();
        const BoardRow rows[] = {BoardRow::Ones,        BoardRow::Twos,      BoardRow::Threes,
                                 BoardRow::Fours,       BoardRow::Fives,     BoardRow::ThreeOfAKind,
                                 BoardRow::FourOfAKind, BoardRow::FullHouse, BoardRow::Flush,
                                 BoardRow::Straight,    BoardRow::Tumbo,     BoardRow::Dumper,
                                 BoardRow::Dumper};
        for (std::size_t turn = 0; turn < std::size(rows); ++turn)
            click(rows[turn], turn + 1 < std::size(rows) ? "12345 gpgpg" : "66666 gpgpg");
    }
};

TEST_F(Reviewed, listsOnlyTheChoicesThatCostPointsAndWhatTheyCost)
{
    const SeatPosition position = game.seatPosition(1);
    const strategy::ValueTable table = tableFrom(position);
    strategy::Coach coach(sharedModel(), table);
    const std::size_t before = log.decisions(1).size();

    // Five sixes at once, twice: Sixes is best, the Dumper first costs the difference.
    click(BoardRow::Dumper, "66666 gpgpg");
    click(BoardRow::Sixes);
    const std::vector<Decision> last(log.decisions(1).begin() + static_cast<std::ptrdiff_t>(before),
                                     log.decisions(1).end());
    ASSERT_EQ(4u, last.size());
    EXPECT_EQ(1, log.lastCompletedSeat());

    const strategy::GameReview review = strategy::reviewDecisions(last, coach);
    EXPECT_EQ(4, review.choices);
    ASSERT_EQ(1u, review.costly.size());
    const strategy::CostlyChoice& costly = review.costly.front();
    EXPECT_EQ(BoardRow::Dumper, costly.decision.row);
    EXPECT_EQ(BoardRow::Sixes, costly.bestEntry.row);
    ASSERT_TRUE(coach.startTurn(position));
    const DiceText sixes = parseDice("66666 gpgpg");
    const std::vector<strategy::EntryChoice> entries =
        coach.entryChoices(sixes.values, sixes.colors);
    EXPECT_NEAR(entries[0].expectedFinal - entries[1].expectedFinal, costly.loss, 1e-9);
    EXPECT_DOUBLE_EQ(costly.loss, review.totalLoss);
}

} // namespace
} // namespace tumbo::test
