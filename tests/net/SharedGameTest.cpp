// SPDX-License-Identifier: GPL-3.0-or-later
#include "SharedGame.h"
#include "BeginnerPolicy.h"
#include "Game.h"
#include "GameRecord.h"
#include "SeatPlayer.h"
#include "support/FakeView.h"
#include "support/FixedClock.h"
#include "support/TablePlayers.h"
#include "support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace tumbo::test {
namespace {

// Checks net::SharedGame against the full Game and then probes its digest text and refusals on
// their own. In the agreement suite a seeded generator feeds the Game, whose outcome yields the
// draws it used; those are loaded into RecordedDice and replayed into the shared game, so a
// difference in the positions comes from the rules and not from luck. Refusals are compared before
// the shared game takes a move, since it is asked first and changed afterwards. The other two
// suites start a two-seat game from one fixed list of ten draws and alter single fields of it.
class SeededDice : public DiceRandom
{
public:
    explicit SeededDice(unsigned seed) : m_engine(seed) {}
    int draw(int highest) override
    {
        // The bounds are inclusive, so highest 6 gives 1 to 6. A distribution is built for each
        // draw because the range may change between calls; the sequence lives in the engine alone.
        return std::uniform_int_distribution<int>(1, highest)(m_engine);
    }

private:
    std::mt19937 m_engine;
};

// Every move a machine can send, to try on a position.
std::vector<Move> everyMove()
{
    std::vector<Move> moves = {Move::roll(),        Move::doubler(),        Move::unpick(1),
                               Move::newGame(true), Move::players({"Ann"}), Move::next()};
    // Dice and row codes count from 1, so both loops include their upper bound.
    for (int die = 1; die <= DieCount; ++die)
        moves.push_back(Move::pick(die));
    for (int code = 1; code <= RowCount; ++code)
        moves.push_back(Move::enter(rowFromCode(code)));
    return moves;
}

// The game's refusal for the shared game's reason; none for what only the table refuses.
std::optional<Refusal> refusalOf(net::Illegal why)
{
    // There is no default label, so a compiler that checks enum switches can point out a reason
    // added to net::Illegal without a mapping here.
    switch (why) {
    case net::Illegal::NoTurn:
        return Refusal::NoTurn;
    case net::Illegal::NothingToHandOver:
        return Refusal::NothingToHandOver;
    case net::Illegal::NoRollsLeft:
        return Refusal::NoRollsLeft;
    case net::Illegal::PickIsFinal:
        return Refusal::PickIsFinal;
    case net::Illegal::NotARow:
        return Refusal::NotARow;
    case net::Illegal::CellUsed:
        return Refusal::CellUsed;
    case net::Illegal::NoDumpersLeft:
        return Refusal::NoDumpersLeft;
    case net::Illegal::DoublerSpent:
        return Refusal::DoublerSpent;
    case net::Illegal::NotAtTheTable:
        return std::nullopt;
    }
    return std::nullopt;
}

struct AgreementCase
{
    const char* name;
    std::vector<std::string> names;
    unsigned seed;
};

// Holds both sides of the comparison. Members are built in the order they are declared, and that
// order matters: sounds needs view, and game needs view, sounds, dice and clock.
class SharedGameAgreement : public ::testing::TestWithParam<AgreementCase>
{
protected:
    TempWorkDir dir;
    FakeView view;
    SoundGate sounds{view};
    FixedClock clock;
    SeededDice dice{GetParam().seed};
    Game game{view, sounds, dice, clock};
    // Carries the game's draws over to the shared game; it is loaded anew for the start and for
    // each move taken.
    RecordedDice replay;
    net::SharedGame shared;

    // The move on the game and on the shared game with the game's draws: both agree on it.
    void takeOnBoth(Game& board, net::SharedGame& follower, const Move& move)
    {
        // The game goes first because its outcome supplies the draws that the shared game replays
        // below.
        const MoveOutcome outcome = board.take(move);
        // Asked while the follower is still in the position before the move; after takeMove the
        // answer would concern the next position.
        const std::optional<net::Illegal> illegal = net::illegalIn(follower, move);
        // These two moves belong to the table, so the shared game must refuse them whatever the
        // game answered. The game may have taken the move on its side, so the positions are not
        // compared and the method ends here.
        if (move.kind == Move::Kind::New || move.kind == Move::Kind::Players) {
            EXPECT_EQ(illegal, net::Illegal::NotAtTheTable);
            return;
        }
        // A failed ASSERT leaves only this method, which is why the callers look at
        // HasFatalFailure after each call.
        ASSERT_EQ(outcome.refused, illegal ? refusalOf(*illegal) : std::nullopt)
            << moveText(move) << (illegal ? net::describe(*illegal) : "");
        if (illegal)
            return;
        replay.load(tumbo::drawsOf(outcome));
        // The predicted number of draws is also read before the move is made, as it depends on the
        // position the move starts from.
        EXPECT_EQ(net::drawsOf(follower, move), static_cast<int>(tumbo::drawsOf(outcome).size()))
            << moveText(move);
        net::takeMove(follower, move, replay);
        ASSERT_TRUE(replay.usedAsRecorded()) << moveText(move);
        ASSERT_EQ(follower.position, board.position()) << moveText(move);
        ASSERT_EQ(follower.handOverDue, board.handOverDue()) << moveText(move);
        // Between a column's completion and its hand-over the game is idle, yet not over.
        ASSERT_EQ(follower.over || follower.handOverDue, board.state().GameIdle) << moveText(move);
        ASSERT_EQ(follower.inPlay, !follower.over) << moveText(move);
    }
};

// The shared game is the game's rules without its board: on the same dice, every move a machine
// may send is refused by both for the same reason or taken by both, to the same position; a
// completed column waits for its hand-over on both, and next brings the same roll or the end.
TEST_P(SharedGameAgreement, refusesAndTakesMovesAsTheGameDoes)
{
    game.StartUp();
    // Naming the players starts the game and already draws dice, so the shared game's start has to
    // replay these draws before the first comparison.
    const MoveOutcome started = game.take(Move::players(GetParam().names));
    replay.load(tumbo::drawsOf(started));
    net::startGame(shared, GetParam().names, replay);
    ASSERT_TRUE(replay.usedAsRecorded());
    ASSERT_EQ(shared.position, game.position());

    strategy::BeginnerPolicy beginner;
    strategy::SeatPlayer computer(beginner);
    RandomPerson person(GetParam().seed);
    int moves = 0;
    while (!shared.over) {
        // A bound on the loop, so that rules which never reach the end fail the test instead of
        // hanging it.
        ASSERT_LT(++moves, 5000) << "the game does not end";
        // Every move tried on copies, then one played: the computer on odd seats.
        for (const Move& move : everyMove()) {
            // Fresh copies for each move keep a trial that was taken from changing the position
            // the next trial starts from.
            Game trial = game;
            net::SharedGame follower = shared;
            takeOnBoth(trial, follower, move);
            if (HasFatalFailure())
                return;
        }
        const int seat = shared.position.currentSeat;
        // A due hand-over comes before the choice of player, since next is then the one move
        // allowed. The conditional evaluates a single branch, so neither the computer nor the
        // person is asked for a move that is not played. With three seats, seats 1 and 3 are the
        // computer's and seat 2 the person's.
        const Move move = shared.handOverDue ? Move::next()
                          : seat % 2 == 1    ? *strategy::moveOf(computer.next(game.position()))
                                             : person.next(shared.position);
        takeOnBoth(game, shared, move);
        if (HasFatalFailure())
            return;
    }
}

// The number in each case seeds both the dice and the random person, so a failing run can be
// repeated. With one seat the computer plays alone; the person joins from two seats on.
INSTANTIATE_TEST_SUITE_P(Games, SharedGameAgreement,
                         ::testing::Values(AgreementCase{"oneSeat", {"Ann"}, 1},
                                           AgreementCase{"twoSeats", {"Ann", "Bob"}, 2},
                                           AgreementCase{"threeSeats", {"Ann", "Bob", "Cy"}, 3},
                                           AgreementCase{
                                               "sixSeats", {"A", "B", "C", "D", "E", "F"}, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SharedGameDigest, differsForEveryChangeOfThePosition)
{
    net::SharedGame game;
    RecordedDice dice;
    dice.load({6, 1, 5, 2, 4, 1, 3, 2, 2, 1});
    net::startGame(game, {"Ann", "Bob"}, dice);
    const std::string text = net::canonicalText(game);
    // Starts a second game from the same names and draws, applies one change and expects another
    // text. Since the start is identical, the change alone can make the difference; a change that
    // wrote the value already there would fail the test.
    const auto changed = [&text](const char* what, auto change) {
        net::SharedGame other;
        RecordedDice again;
        again.load({6, 1, 5, 2, 4, 1, 3, 2, 2, 1});
        net::startGame(other, {"Ann", "Bob"}, again);
        change(other);
        EXPECT_NE(net::canonicalText(other), text) << what;
    };
    changed("a die", [](net::SharedGame& g) { g.position.turn.dice[3] = 1; });
    changed("a colour", [](net::SharedGame& g) { g.position.turn.colors[1] = Pink; });
    changed("a pick", [](net::SharedGame& g) { g.position.turn.rollFlags[5] = 1; });
    changed("the seat", [](net::SharedGame& g) { g.position.currentSeat = 2; });
    // Seats count from 1, so seats[2] is Bob's, which shows that the text covers a seat whose turn
    // it is not.
    changed("a score", [](net::SharedGame& g) { g.position.seats[2].scores[BoardRow::Ones] = 3; });
    changed("an entry",
            [](net::SharedGame& g) { g.position.seats[1].entered[BoardRow::Fours] = true; });
    changed("a dumper", [](net::SharedGame& g) { g.position.seats[1].dumpersLeft = 2; });
    changed("the doubler", [](net::SharedGame& g) { g.position.turn.doublerPending = true; });
    changed("the hand-over", [](net::SharedGame& g) { g.handOverDue = true; });
    // Both flags change together because a game that is over is no longer in play, the same
    // pairing the agreement test asserts.
    changed("the end", [](net::SharedGame& g) {
        g.over = true;
        g.inPlay = false;
    });
}

struct IllegalCase
{
    const char* name;
    // Alters a game that has just started, before the move is judged; it may also replace the game
    // with an empty one.
    std::function<void(net::SharedGame&)> setUp;
    Move move;
    // Empty when the move is allowed.
    std::optional<net::Illegal> why;
};

class SharedGameRefuses : public ::testing::TestWithParam<IllegalCase>
{
};

// What a machine could send that no screen offers, and what it may.
TEST_P(SharedGameRefuses, movesTheRulesDoNotAllow)
{
    net::SharedGame game;
    RecordedDice dice;
    dice.load({6, 1, 5, 2, 4, 1, 3, 2, 2, 1});
    net::startGame(game, {"Ann", "Bob"}, dice);
    GetParam().setUp(game);
    EXPECT_EQ(net::illegalIn(game, GetParam().move), GetParam().why);
}

// The game starts with seat 1 to move, so changes to seats[1] concern the seat being judged. A
// rollCount of 0 stands for no rolls left, which stops picks as well as rolls. The cases with
// handOverDue set show that it overrides the turn: roll, pick, doubler and enter get NoTurn, while
// next becomes legal.
INSTANTIATE_TEST_SUITE_P(
    Moves, SharedGameRefuses,
    ::testing::Values(
        IllegalCase{"doubleOnce", [](net::SharedGame&) {}, Move::doubler(), std::nullopt},
        IllegalCase{"doubleAgain",
                    [](net::SharedGame& g) { g.position.seats[1].doublerUsed = true; },
                    Move::doubler(), net::Illegal::DoublerSpent},
        IllegalCase{"doubleBeforeTheGame", [](net::SharedGame& g) { g = net::SharedGame{}; },
                    Move::doubler(), net::Illegal::NoTurn},
        IllegalCase{"pickAfterTheThirdRoll",
                    [](net::SharedGame& g) { g.position.turn.rollCount = 0; }, Move::pick(2),
                    net::Illegal::NoRollsLeft},
        IllegalCase{"rollAfterTheThirdRoll",
                    [](net::SharedGame& g) { g.position.turn.rollCount = 0; }, Move::roll(),
                    net::Illegal::NoRollsLeft},
        IllegalCase{"rollAfterTheGame",
                    [](net::SharedGame& g) {
                        g.inPlay = false;
                        g.over = true;
                    },
                    Move::roll(), net::Illegal::NoTurn},
        IllegalCase{"enterAUsedCell",
                    [](net::SharedGame& g) { g.position.seats[1].entered[BoardRow::Fives] = true; },
                    Move::enter(BoardRow::Fives), net::Illegal::CellUsed},
        IllegalCase{"enterTheDumperWithNoneLeft",
                    [](net::SharedGame& g) {
                        // The row is marked as entered too, yet the expected reason is
                        // NoDumpersLeft and not CellUsed: for the dumper the count decides.
                        g.position.seats[1].entered[BoardRow::Dumper] = true;
                        g.position.seats[1].dumpersLeft = 0;
                    },
                    Move::enter(BoardRow::Dumper), net::Illegal::NoDumpersLeft},
        IllegalCase{"unpick", [](net::SharedGame&) {}, Move::unpick(1), net::Illegal::PickIsFinal},
        IllegalCase{"nextInATurn", [](net::SharedGame&) {}, Move::next(),
                    net::Illegal::NothingToHandOver},
        IllegalCase{"nextBeforeTheGame", [](net::SharedGame& g) { g = net::SharedGame{}; },
                    Move::next(), net::Illegal::NothingToHandOver},
        IllegalCase{"nextWhenAColumnCompleted", [](net::SharedGame& g) { g.handOverDue = true; },
                    Move::next(), std::nullopt},
        IllegalCase{"rollBeforeTheHandOver", [](net::SharedGame& g) { g.handOverDue = true; },
                    Move::roll(), net::Illegal::NoTurn},
        IllegalCase{"pickBeforeTheHandOver", [](net::SharedGame& g) { g.handOverDue = true; },
                    Move::pick(3), net::Illegal::NoTurn},
        IllegalCase{"doubleBeforeTheHandOver", [](net::SharedGame& g) { g.handOverDue = true; },
                    Move::doubler(), net::Illegal::NoTurn},
        IllegalCase{"enterBeforeTheHandOver", [](net::SharedGame& g) { g.handOverDue = true; },
                    Move::enter(BoardRow::Ones), net::Illegal::NoTurn},
        IllegalCase{"abandon", [](net::SharedGame&) {}, Move::newGame(true),
                    net::Illegal::NotAtTheTable},
        IllegalCase{"pickPlayers", [](net::SharedGame&) {}, Move::players({"Eve"}),
                    net::Illegal::NotAtTheTable}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tumbo::test
