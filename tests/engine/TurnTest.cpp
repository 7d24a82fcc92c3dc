// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GameFixture.h"

#include <algorithm>
#include <map>

namespace tumbo::test {
namespace {

// One entry of a plan. Rows that leave out doubled get false.
struct Turn
{
    BoardRow row;
    const char* dice;
    bool doubled = false;
};

using Plan = std::vector<Turn>;

// Fifteen turns worth 377: par in the upper rows (63 + 60), lower rows 254.
Plan fullCard(bool doubleTheStraight = false)
{
    // The order matters: earlyCard() changes entries by index, and other tests drop the last
    // dumper or stop after fourteen turns. Doubling the Straight adds 40, which makes 417.
    return {
        {BoardRow::Ones, "11123 gpgpg"},
        {BoardRow::Twos, "22213 gpgpg"},
        {BoardRow::Threes, "33312 gpgpg"},
        {BoardRow::Fours, "44412 gpgpg"},
        {BoardRow::Fives, "55512 gpgpg"},
        {BoardRow::Sixes, "66612 gpgpg"},
        {BoardRow::ThreeOfAKind, "66612 gpgpg"},
        {BoardRow::FourOfAKind, "66661 gpgpg"},
        {BoardRow::FullHouse, "66622 gpgpg"},
        {BoardRow::Flush, "65431 ggggg"},
        {BoardRow::Straight, "65432 gpgpg", doubleTheStraight},
        {BoardRow::Tumbo, "33333 gpgpg"},
        {BoardRow::Dumper, "65432 gpgpg"},
        {BoardRow::Dumper, "65432 gpgpg"},
        {BoardRow::Dumper, "65432 gpgpg"},
    };
}

// Fourteen turns: four fours with the Tumbo cell empty fill it with the bonus (422).
Plan earlyCard()
{
    Plan plan = fullCard();
    // Index 11 is the Tumbo entry. Index 7 lies before it, so the erase does not shift the four of
    // a kind replaced next.
    plan.erase(plan.begin() + 11); // no Tumbo entry
    plan[7] = {BoardRow::FourOfAKind, "44444 gpgpg"};
    return plan;
}

// Plays whole games from plans and keeps two records for the checks: the seat of each turn, and
// what each seat's history file held at the moment its stat board opened.
class Turns : public GameFixture
{
protected:
    std::vector<int> seatsThatPlayed;
    std::vector<std::pair<int, std::string>> statBoards; // seat, its history file then

    void SetUp() override
    {
        // The file is read inside the callback, not after the game, because that is what proves
        // the result was written before the board was shown.
        view.onStatBoard = [this] {
            const int seat = state().CurrentSeat;
            statBoards.emplace_back(seat, readFile(state().PlayerName[seat] + ".DAT"));
        };
    }

    // Plays the seats' plans until the game is over; each plan must be used up exactly.
    void playToTheEnd(std::map<int, Plan> plans)
    {
        // A seat's count starts at 0 on first use. A seat without a plan gets an empty one from
        // the map, so the check below fails for it as well.
        std::map<int, std::size_t> next;
        while (!state().GameIdle) {
            const int seat = state().CurrentSeat;
            // Stops the loop before it reads past the plan's end, and keeps a game that never goes
            // idle from running forever. A fatal check returns from this function alone; the
            // calling test carries on.
            ASSERT_LT(next[seat], plans[seat].size()) << "seat " << seat << " plays too often";
            const Turn& turn = plans[seat][next[seat]++];
            seatsThatPlayed.push_back(seat);
            if (turn.doubled)
                game.btnDoublerClick();
            playTurn(turn.row, turn.dice);
        }
        // Catches the opposite error, a game that ends while a seat still has turns to play.
        for (const auto& [seat, plan] : plans)
            EXPECT_EQ(plan.size(), next[seat]) << "seat " << seat << " left turns unplayed";
    }

    bool gameOverAfterLastStatBoard() const
    {
        // Searching backwards finds the last of each entry. Reverse iterators grow towards the
        // start of the log, so over < last means that game over came later: with the board second
        // to last and game over last, over is rbegin() and last is rbegin() + 1.
        const auto last = std::find(view.log.rbegin(), view.log.rend(), "stat board");
        const auto over = std::find(view.log.rbegin(), view.log.rend(), "roll dice: game over");
        return last != view.log.rend() && over != view.log.rend() && over < last;
    }
};

TEST_F(Turns, oneSeatPlaysFifteenTurnsAndTheGameEnds)
{
    start({"Ann"});
    playToTheEnd({{1, fullCard()}});
    EXPECT_EQ(std::vector<int>(15, 1), seatsThatPlayed);
    EXPECT_EQ(historyLine(377), readFile("Ann.DAT"));
    ASSERT_EQ(1u, statBoards.size());
    EXPECT_EQ(historyLine(377), statBoards[0].second) << "recorded before the stat board opens";
    // Keeps just this tune out of all the sounds, so the comparison fails if it is missing and
    // also if it is played twice.
    EXPECT_EQ(std::vector<std::string>{"YFTUYD.wav"}, [&] {
        std::vector<std::string> s = view.waitedSounds();
        s.erase(std::remove_if(s.begin(), s.end(),
                               [](const std::string& x) { return x != "YFTUYD.wav"; }),
                s.end());
        return s;
    }());
    EXPECT_TRUE(gameOverAfterLastStatBoard());
    EXPECT_FALSE(game.playArea().rollDiceEnabled);
    EXPECT_FALSE(game.playArea().doublerVisible);
    EXPECT_TRUE(game.playArea().newGameEnabled);
    EXPECT_TRUE(game.playArea().pickForPlayEnabled);
    EXPECT_EQ("377", cell(1, BoardRow::Grand));

    // With the log emptied, any reaction to a click on a cell or on the image would leave an
    // entry.
    view.clear();
    game.CellClicked(1, BoardRow::Dumper);
    game.Image1Click();
    EXPECT_TRUE(view.log.empty()) << "nothing happens after the game is over";
}

TEST_F(Turns, sixSeatsTakeTurnsInOrderAndEachIsRecordedWhenItsColumnCompletes)
{
    const std::vector<std::string> names = {"Ann", "Bob", "Cy", "Di", "Ed", "Flo"};
    start(names);
    std::map<int, Plan> plans;
    // Seats 2 and 5 double their Straight, so they end on 417 and do not hear the tune.
    for (int seat = 1; seat <= 6; ++seat)
        plans[seat] = fullCard(seat == 2 || seat == 5);
    playToTheEnd(plans);

    std::vector<int> expectedOrder;
    for (int round = 0; round < 15; ++round)
        for (int seat = 1; seat <= 6; ++seat)
            expectedOrder.push_back(seat);
    EXPECT_EQ(expectedOrder, seatsThatPlayed);

    // All columns fill in round 15, so the stat boards come in seat order. Reading the files again
    // at the end shows that later turns did not add to them.
    ASSERT_EQ(6u, statBoards.size());
    for (int seat = 1; seat <= 6; ++seat) {
        const int grand = seat == 2 || seat == 5 ? 417 : 377;
        EXPECT_EQ(seat, statBoards[seat - 1].first);
        EXPECT_EQ(historyLine(grand), statBoards[seat - 1].second) << names[seat - 1];
        EXPECT_EQ(historyLine(grand), readFile(names[seat - 1] + ".DAT")) << names[seat - 1];
    }
    const auto tunes = std::count(view.log.begin(), view.log.end(), "sound YFTUYD.wav");
    EXPECT_EQ(4, tunes) << "only the four seats that never doubled hear it";
    EXPECT_TRUE(gameOverAfterLastStatBoard());
    EXPECT_TRUE(state().GameIdle);
    EXPECT_EQ(6, state().CurrentSeat);
}

TEST_F(Turns, aColumnCompletedEarlyByATumboBonusIsSkippedAfterwards)
{
    // The early seat is tried at both ends of the order, since skipping it differs: seat 1 is
    // passed over when the round wraps, seat 3 when the last round should end.
    struct Case
    {
        const char* name;
        int earlySeat;
        std::vector<int> lastRound; // the seats that play after round 14
    } cases[] = {{"first_seat", 1, {2, 3}}, {"last_seat", 3, {1, 2}}};

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases run in one fixture, so the records of the first game must go before the
        // second.
        seatsThatPlayed.clear();
        statBoards.clear();
        // Gives each case its own player names and so its own history files, which would otherwise
        // hold two games. In this loop the name hides the fixture's game object.
        const std::string game = std::to_string(c.earlySeat);
        const std::vector<std::string> names = {"Ann" + game, "Bob" + game, "Cy" + game};
        start(names);
        std::map<int, Plan> plans;
        for (int seat = 1; seat <= 3; ++seat)
            plans[seat] = seat == c.earlySeat ? earlyCard() : fullCard();
        playToTheEnd(plans);

        // 14 turns for the early seat and 15 for each of the other two make 44. The first 42 are
        // fourteen full rounds, so the turns from index 42 on are the last round.
        ASSERT_EQ(44u, seatsThatPlayed.size());
        EXPECT_EQ(c.lastRound,
                  std::vector<int>(seatsThatPlayed.begin() + 42, seatsThatPlayed.end()));
        ASSERT_EQ(3u, statBoards.size());
        EXPECT_EQ(c.earlySeat, statBoards[0].first) << "the early seat is recorded first";
        for (int seat = 1; seat <= 3; ++seat) {
            const int grand = seat == c.earlySeat ? 422 : 377;
            EXPECT_EQ(historyLine(grand), readFile(names[seat - 1] + ".DAT")) << seat;
        }
        EXPECT_TRUE(gameOverAfterLastStatBoard());
    }
}

TEST_F(Turns, allCategoriesFilledWithADumperLeftIsNotComplete)
{
    start({"Ann", "Bob"});
    Plan plan = fullCard();
    // Leaves fourteen turns: every category, Tumbo included, and two of the three dumpers.
    plan.erase(plan.end() - 1);
    std::map<int, Plan> plans{{1, plan}, {2, plan}};
    for (int turn = 0; turn < 14; ++turn) {
        for (int seat = 1; seat <= 2; ++seat)
            playTurn(plans[seat][turn].row, plans[seat][turn].dice);
    }
    EXPECT_FALSE(state().GameIdle);
    EXPECT_EQ(1, state().CurrentSeat);
    EXPECT_EQ(1, game.playArea().dumpersLeft);
    EXPECT_TRUE(statBoards.empty());
}

TEST_F(Turns, abandoningAsksAndOnYesRecordsTheSeatsStillPlaying)
{
    start({"Ann", "Bob", "Cy"});
    // Ann's column is complete after fourteen turns, while Bob and Cy each have one dumper left.
    // All three can therefore share the loop of fourteen rounds.
    std::map<int, Plan> plans{{1, earlyCard()}, {2, fullCard()}, {3, fullCard()}};
    for (int turn = 0; turn < 14; ++turn) {
        for (int seat = 1; seat <= 3; ++seat)
            playTurn(plans[seat][turn].row, plans[seat][turn].dice);
    }
    ASSERT_EQ(historyLine(422), readFile("Ann.DAT"));
    view.clear();

    view.answerYes = false;
    game.New1Click();
    EXPECT_EQ(std::vector<std::string>{"abandon the game"}, view.entriesAfter("ask: "));
    EXPECT_FALSE(std::filesystem::exists("Bob.DAT"));
    // Seat 1 would be next after Cy, but her column is full, so the turn has passed on to Bob.
    EXPECT_EQ(2, state().CurrentSeat);
    EXPECT_EQ("422", cell(1, BoardRow::Grand)) << "the game goes on untouched";

    view.answerYes = true;
    // Taken before the game is abandoned, so the expected lines do not depend on what that does to
    // the board.
    const int bobSoFar = score(2, BoardRow::Grand);
    const int cySoFar = score(3, BoardRow::Grand);
    EXPECT_TRUE(game.ConfirmAbandon());
    EXPECT_EQ(historyLine(422), readFile("Ann.DAT")) << "a completed column is not recorded twice";
    EXPECT_EQ(historyLine(bobSoFar), readFile("Bob.DAT"));
    EXPECT_EQ(historyLine(cySoFar), readFile("Cy.DAT"));
    // Recording goes through the seats still playing and leaves the last of them current.
    EXPECT_EQ(3, state().CurrentSeat);
}

TEST_F(Turns, newGameDuringAGameRecordsZerosThenStartsAfresh)
{
    start({"Ann", "Bob"});
    view.answerYes = true;
    // Yes is answered before anyone has entered a cell, so both seats are recorded with 0 and the
    // new game then begins at seat 1.
    game.New1Click();
    EXPECT_EQ(historyLine(0), readFile("Ann.DAT"));
    EXPECT_EQ(historyLine(0), readFile("Bob.DAT"));
    EXPECT_EQ(1, state().CurrentSeat);
    EXPECT_FALSE(state().GameIdle);
    EXPECT_EQ("", cell(1, BoardRow::Grand));
}

TEST_F(Turns, newGameAfterGameOverStartsAtOnceWithTheNewAverages)
{
    start({"Ann"});
    playToTheEnd({{1, fullCard()}});
    view.clear();
    game.New1Click();
    EXPECT_TRUE(view.entriesAfter("ask: ").empty());
    // One game in the history makes the average equal to its score, padded to four characters.
    EXPECT_EQ(std::vector<std::string>{" 377"}, view.entriesAfter("average header 1: "));
    EXPECT_EQ("", cell(1, BoardRow::Grand));
    EXPECT_EQ(RollDiceState::Ready, game.playArea().rollDice);
    EXPECT_TRUE(game.playArea().doublerVisible);
    EXPECT_FALSE(game.playArea().pickForPlayEnabled) << "disabled again by the first roll";
    EXPECT_EQ(3, state().DumpersLeft[1]);
}

TEST_F(Turns, setUpShowsTheSeatsInPlayAndHidesTheRest)
{
    start({"Ann", "Bob", "Cy", "Di", "Ed"});
    // Starting again with fewer seats is the point: the columns of seats 3 to 5 were shown by the
    // first game and must be hidden.
    start({"Ann", "Bob"});
    for (int seat = 1; seat <= 6; ++seat)
        EXPECT_EQ(seat <= 2, game.board().columnShown(seat)) << seat;
    EXPECT_EQ("Bob", game.board().nameHeader(2));
    EXPECT_EQ("   0", game.board().averageHeader(2));
}

TEST_F(Turns, turnStartShowsTheSeatAndClearsAPendingDoubler)
{
    start({"Ann", "Bob"});
    // Ann's click is used up by her dumper. Bob must start with no doubler pending and with his
    // own still ready.
    game.btnDoublerClick();
    playTurn(BoardRow::Dumper, "65432 gpgpg");
    EXPECT_EQ(2, state().CurrentSeat);
    EXPECT_FALSE(state().DoublerPending);
    EXPECT_EQ(DoublerState::Ready, game.playArea().doubler);
    EXPECT_TRUE(game.playArea().doublerVisible);
    EXPECT_EQ("Bob", game.playArea().currentPlayerText);
    EXPECT_EQ(3, game.playArea().dumpersLeft);
    EXPECT_TRUE(game.board().seatMarked(2));
    EXPECT_FALSE(game.board().seatMarked(1));
    EXPECT_TRUE(game.board().cellsEnabled(2));
    EXPECT_FALSE(game.board().cellsEnabled(1));

    // Bob's turn brings Ann back, and the play area must now show her spent doubler and her two
    // dumpers, not his.
    playTurn(BoardRow::Ones, "11111 gpgpg");
    EXPECT_FALSE(game.playArea().doublerVisible) << "Ann spent her doubler";
    EXPECT_EQ(2, game.playArea().dumpersLeft);
}

TEST_F(Turns, newGameWithoutSeatsDoesNothing)
{
    // A list of empty names seats nobody, so New1Click has no one to start a game for.
    EXPECT_FALSE(game.SeatPlayers({"", ""}));
    game.New1Click();
    EXPECT_EQ(0, state().SeatCount);
    EXPECT_TRUE(view.sounds().empty());
}

TEST_F(Turns, pickedNamesCloseTheirGapsAndAreCut)
{
    // Empty names are dropped and the rest move up, so Cy goes from the fifth place to seat 2. The
    // seat keeps ten characters of a name, while the column header shows six.
    ASSERT_TRUE(game.SeatPlayers({"", "Bartholomew", "", "", "Cy"}));
    EXPECT_EQ(2, state().SeatCount);
    EXPECT_EQ("Bartholome", state().PlayerName[1]);
    EXPECT_EQ("Cy", state().PlayerName[2]);
    EXPECT_EQ("", state().PlayerName[3]);
    EXPECT_EQ("Bartho", game.board().nameHeader(1));
    EXPECT_EQ(1, state().CurrentSeat);
}

} // namespace
} // namespace tumbo::test
