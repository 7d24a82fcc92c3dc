// SPDX-License-Identifier: GPL-3.0-or-later
#include "DecisionLog.h"
#include "GameReview.h"

#include "support/SharedModel.h"

#include "support/GameFixture.h"
#include "support/SentenceName.h"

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

// A game followed as the coach follows it: the log hears every move.
class Watched : public GameFixture
{
protected:
    strategy::DecisionLog log;

    Watched() { log.follow(game); }
    void startWatched(const std::vector<std::string>& names, const std::string& firstRoll)
    {
        dice.queueRoll(firstRoll);
        start(names);
    }
    void pick(int die) { game.ImageClick(die); }
    void roll(const std::string& rolled, int count)
    {
        dice.queueRoll(rolled, count);
        game.btnRollDiceClick();
    }
    void click(BoardRow row, const std::string& nextFirstRoll = "11111 ggggg")
    {
        dice.queueRoll(nextFirstRoll);
        game.CellClicked(state().CurrentSeat, row);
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
    EXPECT_TRUE(log.decisions(1).empty());
    EXPECT_TRUE(log.decisions(2).empty());
}

// One turn of moves in their text form, and the choices the log takes from them, each as its kind,
// the dice rolled again or the row, and the rolls left: "keep x.... 2", "enter Ones 0".
struct TurnCase
{
    const char* what;
    std::vector<std::string> moves;
    std::vector<std::string> choices;
};

std::string choiceText(const Decision& d)
{
    const std::string left = " " + std::to_string(d.rollsLeft);
    if (d.kind == Decision::Kind::Keep)
        return "keep " + marks(d.reroll) + left;
    return moveText(Move::enter(d.row)) + (d.doubled ? " doubled" : "") + left;
}

class HeardTurn : public Watched, public ::testing::WithParamInterface<TurnCase>
{
};

TEST_P(HeardTurn, takesTheChoicesTheMovesMade)
{
    startWatched({"Ann"}, "12345 ggggg");
    for (const std::string& text : GetParam().moves) {
        const ParsedMove parsed = parseMove(text);
        ASSERT_TRUE(parsed.move) << text;
        game.take(*parsed.move);
    }
    std::vector<std::string> choices;
    for (const Decision& d : log.decisions(1))
        choices.push_back(choiceText(d));
    EXPECT_EQ(GetParam().choices, choices);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HeardTurn,
    ::testing::Values(TurnCase{"dice entered at once leave both rolls untaken",
                               {"enter Ones"},
                               {"keep ..... 2", "enter Ones 2"}},
                      TurnCase{"a roll of no die picked is none of the three",
                               {"roll", "roll", "enter Ones"},
                               {"keep ..... 2", "enter Ones 2"}},
                      TurnCase{"the dice entered after the third roll leave nothing to keep",
                               {"pick 1", "roll", "pick 5", "pick 2", "roll", "enter Ones"},
                               {"keep x.... 2", "keep .x..x 1", "enter Ones 0"}},
                      TurnCase{"moves the rules refuse are no choices",
                               {"pick 1", "unpick 1", "roll", "pick 1", "roll", "roll", "pick 2",
                                "enter Ones"},
                               {"keep x.... 2", "keep x.... 1", "enter Ones 0"}},
                      TurnCase{"DOUBLE armed and disarmed is no choice; armed at the entry it is",
                               {"double", "double", "roll", "pick 3", "double", "enter Threes"},
                               {"keep ..... 2", "enter Threes doubled 2"}}),
    sentence<TurnCase>);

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
