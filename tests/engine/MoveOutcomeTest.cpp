// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GameFixture.h"
#include "support/SentenceName.h"

#include <sys/stat.h>

namespace tumbo {

inline void PrintTo(const Move& move, std::ostream* out)
{
    *out << '"' << moveText(move) << '"';
}

inline void PrintTo(const Rolled& roll, std::ostream* out)
{
    *out << "seat " << roll.seat << ":";
    for (const DieDrawn& die : roll.dice)
        *out << " die " << die.die << " " << die.value << (die.colour == 1 ? "g" : "p");
}

namespace test {
namespace {

class MoveOutcomes : public GameFixture
{
protected:
    void SetUp() override { view.answerYes = true; }

    MoveOutcome take(const std::string& text)
    {
        const ParsedMove move = parseMove(text);
        EXPECT_TRUE(move.move.has_value()) << text;
        return game.take(*move.move);
    }

    // Every die picked, rolled as given and entered: one turn.
    MoveOutcome playTurn(BoardRow row, const std::string& diceText)
    {
        for (int die = 1; die <= DieCount; ++die)
            game.take(Move::pick(die));
        dice.queueRoll(diceText);
        game.take(Move::roll());
        return game.take(Move::enter(row));
    }

    // The seats fill their twelve categories, then spend their dumpers, round by round; a
    // completed column is handed on.
    MoveOutcome playRounds(int seats, int rounds, const std::string& diceText = "65432 gpgpg")
    {
        MoveOutcome last;
        for (int round = 0; round < rounds; ++round) {
            const BoardRow row = round < 12 ? CategoryRows[round] : BoardRow::Dumper;
            for (int seat = 1; seat <= seats; ++seat) {
                last = playTurn(row, diceText);
                handOver();
            }
        }
        return last;
    }
};

// Every die of a full roll.
Rolled rolled(int seat, const std::string& diceText)
{
    const DiceText d = parseDice(diceText);
    Rolled roll{seat, {}};
    for (int die = 1; die <= DieCount; ++die)
        roll.dice.push_back({die, d.values[die], d.colors[die]});
    return roll;
}

TEST_F(MoveOutcomes, aPickOfPlayersStartsTheGameWithEveryDieOfItsFirstRoll)
{
    dice.queueRoll("35361 gpggp");
    const MoveOutcome started = take("players Ann Bob");
    EXPECT_TRUE(started.gameStarted);
    EXPECT_FALSE(started.refused);
    EXPECT_EQ(std::vector<Rolled>{rolled(1, "35361 gpggp")}, started.rolls);

    EXPECT_EQ(MoveOutcome{}, take("pick 2"));
    take("pick 5");
    dice.queueDraw(4), dice.queueDraw(Pink), dice.queueDraw(6), dice.queueDraw(Green);
    const MoveOutcome again = take("roll");
    EXPECT_EQ(std::vector<Rolled>({Rolled{1, {{2, 4, Pink}, {5, 6, Green}}}}), again.rolls)
        << "the picked dice alone, in die order";
    EXPECT_EQ(parseDice("34366 gpggg").values, state().Dice);

    EXPECT_EQ(std::vector<Rolled>({Rolled{1, {}}}), take("roll").rolls)
        << "a roll with nothing picked draws no die";
}

TEST_F(MoveOutcomes, anEntryTellsItsPointsAndBonusAndTheNextSeatsFirstRoll)
{
    start({"Ann", "Bob"});
    state().RowScores[1][BoardRow::Tumbo] = 50;
    game.WriteCellText(1, BoardRow::Tumbo, "50");
    take("double");
    setDice("66666 ggggg");
    dice.queueRoll("21345 ppppp");

    const MoveOutcome outcome = take("enter Sixes");
    ASSERT_TRUE(outcome.entered.has_value());
    EXPECT_EQ((Entered{1, BoardRow::Sixes, 60, 200, true}), *outcome.entered);
    EXPECT_EQ(60, score(1, BoardRow::Sixes));
    EXPECT_FALSE(outcome.columnComplete);
    EXPECT_FALSE(outcome.winners);
    EXPECT_EQ(std::vector<Rolled>{rolled(2, "21345 ppppp")}, outcome.rolls);
    EXPECT_EQ(2, state().CurrentSeat);

    const MoveOutcome dumper = playTurn(BoardRow::Dumper, "65432 gpgpg");
    ASSERT_TRUE(dumper.entered.has_value());
    EXPECT_EQ((Entered{2, BoardRow::Dumper, 20, 0, false}), *dumper.entered);
}

TEST_F(MoveOutcomes, aCompletedColumnStopsItsMoveAndTheHandOverBeginsTheNextTurn)
{
    start({"Ann", "Bob"});
    playRounds(2, 14);
    view.clear();
    const MoveOutcome annDone = playTurn(BoardRow::Dumper, "65432 gpgpg");
    EXPECT_EQ((ColumnComplete{1, true}), annDone.columnComplete);
    EXPECT_FALSE(annDone.winners);
    EXPECT_TRUE(annDone.rolls.empty()) << "no turn begins";
    EXPECT_EQ("sound YFTUYD.wav", view.log.back()) << "the column's last word; no turn begins";
    EXPECT_TRUE(game.handOverDue());
    EXPECT_EQ(0, game.seatToPlay());
    EXPECT_EQ(1, state().CurrentSeat);
    EXPECT_EQ(historyLine(score(1, BoardRow::Grand)), readFile("Ann.DAT"))
        << "on file before the stat board shows it";

    view.clear();
    const MoveOutcome handedOn = take("next");
    EXPECT_FALSE(handedOn.refused);
    EXPECT_FALSE(handedOn.columnComplete);
    ASSERT_EQ(1u, handedOn.rolls.size()) << "Bob's last turn begins with its roll";
    EXPECT_EQ(2, handedOn.rolls[0].seat);
    EXPECT_EQ(std::vector<std::string>{"Bob"}, view.entriesAfter("current player: "));
    EXPECT_FALSE(game.handOverDue());
    EXPECT_EQ(2, game.seatToPlay());
    EXPECT_EQ(Refusal::NothingToHandOver, take("next").refused);
}

TEST_F(MoveOutcomes, theLastColumnTellsItsRecordAndTheHandOverTheWinners)
{
    start({"Ann", "Bob"});
    playRounds(2, 14);
    playTurn(BoardRow::Dumper, "65432 gpgpg");
    handOver();
    const MoveOutcome bobDone = playTurn(BoardRow::Dumper, "65432 gpgpg");
    EXPECT_EQ((ColumnComplete{2, true}), bobDone.columnComplete);
    EXPECT_FALSE(bobDone.winners) << "not before the stat board";
    EXPECT_NE(RollDiceState::GameOver, game.playArea().rollDice);

    const MoveOutcome over = take("next");
    EXPECT_EQ(std::vector<int>({1, 2}), over.winners) << "a tie has two winners";
    EXPECT_TRUE(over.rolls.empty());
    EXPECT_EQ(RollDiceState::GameOver, game.playArea().rollDice);
    EXPECT_EQ(Refusal::NoTurn, take("enter Ones").refused);
    EXPECT_EQ(Refusal::NothingToHandOver, take("next").refused);
}

TEST_F(MoveOutcomes, aColumnWhoseRecordCannotBeWrittenSaysSoAndRollDiceTriesAgain)
{
    start({"Ann"});
    playRounds(1, 14);
    ASSERT_EQ(0, ::mkfifo("Ann.DAT", 0600)) << "a pipe nobody reads takes no record";

    const MoveOutcome held = playTurn(BoardRow::Dumper, "65432 gpgpg");
    EXPECT_EQ((ColumnComplete{1, false}), held.columnComplete);
    EXPECT_TRUE(held.failure.has_value());
    EXPECT_FALSE(held.winners);
    EXPECT_FALSE(game.handOverDue()) << "no stat board for a column off file";
    EXPECT_EQ(Refusal::WaitingForRecord, take("pick 1").refused);
    EXPECT_EQ(Refusal::NothingToHandOver, take("next").refused);

    std::filesystem::remove("Ann.DAT");
    const MoveOutcome retried = take("roll");
    EXPECT_EQ((ColumnComplete{1, true}), retried.columnComplete);
    EXPECT_TRUE(game.handOverDue());
    EXPECT_EQ(historyLine(score(1, BoardRow::Grand)), readFile("Ann.DAT"));
    EXPECT_EQ(std::vector<int>{1}, take("next").winners);
}

TEST_F(MoveOutcomes, newAnsweredYesRecordsEverySeatAndStartsAgain)
{
    start({"Ann", "Bob"});
    playTurn(BoardRow::Ones, "11123 gpgpg");
    EXPECT_EQ(Refusal::Declined, take("new no").refused);
    EXPECT_EQ(3, score(1, BoardRow::Ones)) << "the game goes on";
    EXPECT_FALSE(std::filesystem::exists("Ann.DAT"));

    const MoveOutcome renewed = take("new yes");
    EXPECT_TRUE(renewed.gameStarted);
    EXPECT_EQ(historyLine(3), readFile("Ann.DAT"));
    EXPECT_EQ(historyLine(0), readFile("Bob.DAT"));
    EXPECT_EQ(1u, renewed.rolls.size());
    EXPECT_TRUE(view.entriesAfter("ask: ").empty()) << "the answer came with the move";
}

// Where a game stands before a refused move; the move must change nothing of it.
enum class Moment
{
    NoGameYet,
    TurnBegun,
    ThirdRollMade,
    CellUsed,
    DumpersSpent,
    NoSeats,
    HandOverDue, // Ann's column is complete, Bob's is not
    DoublerSpent,
};

struct RefusedCase
{
    const char* what;
    Moment moment;
    const char* move;
    Refusal why;
    bool doh; // the refusal sounds, as a click on a used cell does
};

class RefusedMoves : public MoveOutcomes, public ::testing::WithParamInterface<RefusedCase>
{
protected:
    void reach(Moment moment)
    {
        switch (moment) {
        case Moment::NoGameYet:
            game.StartUp();
            return;
        case Moment::NoSeats:
            game.StartUp();
            EXPECT_FALSE(game.SeatPlayers({}));
            return;
        case Moment::TurnBegun:
            start({"Ann", "Bob"});
            return;
        case Moment::ThirdRollMade:
            start({"Ann", "Bob"});
            take("roll"), take("pick 1"), take("roll"), take("pick 1"), take("roll");
            return;
        case Moment::CellUsed:
            start({"Ann"});
            playTurn(BoardRow::FullHouse, "65432 gpgpg");
            return;
        case Moment::DumpersSpent:
            start({"Ann"});
            for (int turn = 0; turn < DumpersPerGame; ++turn)
                playTurn(BoardRow::Dumper, "65432 gpgpg");
            return;
        case Moment::HandOverDue:
            start({"Ann", "Bob"});
            playRounds(2, 14);
            playTurn(BoardRow::Dumper, "65432 gpgpg");
            return;
        case Moment::DoublerSpent:
            start({"Ann"});
            take("double");
            playTurn(BoardRow::FullHouse, "65432 gpgpg");
            return;
        }
    }
};

TEST_P(RefusedMoves, sayWhyAndChangeNothing)
{
    const RefusedCase& c = GetParam();
    reach(c.moment);
    const GamePosition before = game.position();
    const PlayArea area = game.playArea();
    const std::size_t drawsLeft = dice.pending();
    view.clear();

    const MoveOutcome outcome = take(c.move);

    EXPECT_EQ(c.why, outcome.refused);
    EXPECT_FALSE(outcome.entered || outcome.gameStarted || !outcome.rolls.empty());
    EXPECT_EQ(before, game.position());
    EXPECT_EQ(area, game.playArea());
    EXPECT_EQ(drawsLeft, dice.pending()) << "no die drawn";
    EXPECT_EQ(c.doh ? std::vector<std::string>{sound::Doh} : std::vector<std::string>{},
              view.sounds());
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedMoves,
    ::testing::Values(
        RefusedCase{"a pick before any game", Moment::NoGameYet, "pick 1", Refusal::NoTurn, false},
        RefusedCase{"a roll before any game", Moment::NoGameYet, "roll", Refusal::NoTurn, false},
        RefusedCase{"an entry before any game", Moment::NoGameYet, "enter Ones", Refusal::NoTurn,
                    false},
        RefusedCase{"DOUBLE before any game", Moment::NoGameYet, "double", Refusal::NoTurn, false},
        RefusedCase{"DOUBLE a second time in a game", Moment::DoublerSpent, "double",
                    Refusal::DoublerSpent, false},
        RefusedCase{"new without players", Moment::NoSeats, "new no", Refusal::NoPlayers, false},
        RefusedCase{"a pick taken back", Moment::TurnBegun, "unpick 1", Refusal::PickIsFinal,
                    false},
        RefusedCase{"a pick after the third roll", Moment::ThirdRollMade, "pick 2",
                    Refusal::NoRollsLeft, false},
        RefusedCase{"a fourth roll", Moment::ThirdRollMade, "roll", Refusal::NoRollsLeft, false},
        RefusedCase{"a used cell", Moment::CellUsed, "enter FH", Refusal::CellUsed, true},
        RefusedCase{"a fourth dumper", Moment::DumpersSpent, "enter Dumper", Refusal::NoDumpersLeft,
                    true},
        RefusedCase{"new answered no", Moment::TurnBegun, "new no", Refusal::Declined, false},
        RefusedCase{"a hand-over before any game", Moment::NoGameYet, "next",
                    Refusal::NothingToHandOver, false},
        RefusedCase{"a hand-over within a turn", Moment::TurnBegun, "next",
                    Refusal::NothingToHandOver, false},
        RefusedCase{"a roll before the hand-over", Moment::HandOverDue, "roll", Refusal::NoTurn,
                    false},
        RefusedCase{"a pick before the hand-over", Moment::HandOverDue, "pick 3", Refusal::NoTurn,
                    false},
        RefusedCase{"DOUBLE before the hand-over", Moment::HandOverDue, "double", Refusal::NoTurn,
                    false},
        RefusedCase{"an entry before the hand-over", Moment::HandOverDue, "enter Ones",
                    Refusal::NoTurn, false}),
    sentence<RefusedCase>);

TEST_F(MoveOutcomes, aPickOfNobodyEmptiesTheSeatsAndStartsNothing)
{
    start({"Ann", "Bob"});
    game.take(Move::newGame(true));
    const MoveOutcome emptied = take("players");
    EXPECT_EQ(MoveOutcome{}, emptied);
    EXPECT_EQ(0, state().SeatCount);
    EXPECT_EQ(Refusal::NoPlayers, take("new yes").refused);
}

TEST_F(MoveOutcomes, movesOutsideTheBoardAreRefusedWhateverMadeThem)
{
    start({"Ann"});
    const GamePosition before = game.position();
    EXPECT_EQ(Refusal::NoSuchDie, game.take(Move::pick(0)).refused);
    EXPECT_EQ(Refusal::NoSuchDie, game.take(Move::pick(DieCount + 1)).refused);
    EXPECT_EQ(Refusal::NotARow, game.take(Move::enter(BoardRow::Grand)).refused);
    EXPECT_EQ(Refusal::NotARow, game.take(Move::enter(rowFromCode(RowCount + 1))).refused);
    EXPECT_EQ(before, game.position());
}

TEST_F(MoveOutcomes, aClickInAnotherSeatsColumnEntersNothing)
{
    start({"Ann", "Bob"});
    setDice("66666 ggggg");
    game.CellClicked(2, BoardRow::Sixes);
    EXPECT_EQ("", cell(2, BoardRow::Sixes));
    EXPECT_EQ(0, score(2, BoardRow::Grand));
    EXPECT_EQ(1, state().CurrentSeat) << "Ann's turn goes on";
}

TEST_F(MoveOutcomes, listenersHearEveryMoveWithTheOutcomeItReturned)
{
    std::vector<std::pair<Move, MoveOutcome>> first, second;
    game.listen(
        [&](const Move& move, const MoveOutcome& outcome) { first.emplace_back(move, outcome); });
    game.listen(
        [&](const Move& move, const MoveOutcome& outcome) { second.emplace_back(move, outcome); });
    dice.queueRoll("35361 gpggp");
    std::vector<std::pair<Move, MoveOutcome>> returned;
    for (const Move& move :
         {Move::players({"Ann", "Bob"}), Move::pick(2), Move::enter(BoardRow::Grand)})
        returned.emplace_back(move, game.take(move));
    // The inherited handlers reach the same door.
    game.Image3Click();
    dice.queueDraw(4), dice.queueDraw(Pink), dice.queueDraw(6), dice.queueDraw(Green);
    game.btnRollDiceClick();
    game.CellClicked(1, BoardRow::Fives);

    ASSERT_EQ(6u, first.size());
    for (std::size_t i = 0; i < returned.size(); ++i)
        EXPECT_EQ(returned[i], first[i]) << moveText(returned[i].first);
    EXPECT_EQ(Refusal::NotARow, first[2].second.refused) << "a refused move is heard too";
    EXPECT_EQ(Move::pick(3), first[3].first);
    EXPECT_EQ(Move::roll(), first[4].first);
    EXPECT_EQ(2u, first[4].second.rolls.at(0).dice.size());
    EXPECT_EQ(Move::enter(BoardRow::Fives), first[5].first);
    EXPECT_TRUE(first[5].second.entered.has_value());
    EXPECT_EQ(first, second) << "every listener hears the same";
}

// Pick for Play seats the players, then starts their game: a listener that missed it would go on
// with the old game's columns, and a record of the moves could not be replayed.
TEST_F(MoveOutcomes, aGameStartedForThePlayersSeatedIsHeardAsTheirPick)
{
    std::vector<std::pair<Move, MoveOutcome>> heard;
    game.listen(
        [&](const Move& move, const MoveOutcome& outcome) { heard.emplace_back(move, outcome); });
    ASSERT_TRUE(game.SeatPlayers({"Ann", "", "Bob"}));
    dice.queueRoll("35361 gpggp");
    game.NewGame();

    ASSERT_EQ(1u, heard.size());
    EXPECT_EQ(Move::players({"Ann", "Bob"}), heard[0].first);
    EXPECT_TRUE(heard[0].second.gameStarted);
    ASSERT_EQ(1u, heard[0].second.rolls.size());
    EXPECT_EQ(5u, heard[0].second.rolls[0].dice.size());
}

} // namespace
} // namespace test
} // namespace tumbo
