// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GameFixture.h"
#include "support/OrdinaryUser.h"

#include <filesystem>
#include <sys/stat.h>

namespace tumbo::test {
namespace {

// A history the game may append to but not read: only an ordinary user is refused.
void makeWriteOnly(const char* file)
{
    if (!std::filesystem::exists(file))
        writeFile(file, historyLine(300));
    std::filesystem::permissions(file, std::filesystem::perms::owner_write);
}

// A pipe nobody reads: it reads as an empty history, and a record cannot be written to it.
void putPipe(const char* file)
{
    ASSERT_EQ(0, ::mkfifo(file, 0600));
}

class OnFile : public GameFixture
{
protected:
    std::vector<int> statBoardSeats;

    void SetUp() override
    {
        view.answerYes = true;
        view.onStatBoard = [this] { statBoardSeats.push_back(state().CurrentSeat); };
    }

    // Every seat fills its twelve categories and then spends its dumpers, turn by turn;
    // the last seat stops one turn short of the end when asked to.
    void playTurns(int seats, int turns)
    {
        for (int turn = 0; turn < turns; ++turn) {
            const BoardRow row = turn < 12 ? CategoryRows[turn] : BoardRow::Dumper;
            for (int seat = 1; seat <= seats; ++seat)
                playTurn(row, "65432 gpgpg");
        }
    }
    std::vector<std::string> errors() const { return view.entriesAfter("error: "); }
    bool asked() const { return !view.entriesAfter("ask: ").empty(); }
};

struct UnreadableCase
{
    const char* name;
    void (*prepare)(const char* historyFile);
    const char* error;
    bool needsOrdinaryUser;
};

void PrintTo(const UnreadableCase& c, std::ostream* os)
{
    *os << c.name;
}

class UnreadableHistory : public OnFile, public ::testing::WithParamInterface<UnreadableCase>
{
};

TEST_P(UnreadableHistory, stopsTheNewGameBeforeTheQuestionAndTheGameGoesOnAsItWas)
{
    const UnreadableCase& c = GetParam();
    if (c.needsOrdinaryUser && runningAsRoot())
        GTEST_SKIP() << RootIsNotRefused;
    start({"Ann", "Bob", "Cy"});
    playTurn(BoardRow::Ones, "11123 gpgpg");
    c.prepare("Bob.DAT");
    view.clear();

    game.New1Click();

    EXPECT_EQ(std::vector<std::string>{c.error}, errors());
    EXPECT_FALSE(asked()) << "nothing is asked that cannot be done";
    EXPECT_FALSE(std::filesystem::exists("Ann.DAT")) << "nothing went on file";
    EXPECT_FALSE(std::filesystem::exists("Cy.DAT"));
    EXPECT_EQ(2, state().CurrentSeat);
    EXPECT_TRUE(game.board().cellsEnabled(2));
    EXPECT_FALSE(state().GameIdle);
    EXPECT_EQ("3", cell(1, BoardRow::Ones));

    playTurn(BoardRow::Twos, "22211 gpgpg");
    EXPECT_EQ(6, score(2, BoardRow::Grand)) << "Bob's entry counts for Bob";
    EXPECT_EQ(0, score(3, BoardRow::Grand));
    EXPECT_EQ(3, state().CurrentSeat);
}

const UnreadableCase unreadableCases[] = {
    {"directory_in_the_way", [](const char* file) { std::filesystem::create_directory(file); },
     "Cannot read \"Bob.DAT\": Is a directory", false},
    {"file_nobody_may_read", makeWriteOnly, "Cannot read \"Bob.DAT\": Permission denied", true},
};

INSTANTIATE_TEST_SUITE_P(Table, UnreadableHistory, ::testing::ValuesIn(unreadableCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnFile, aHistoryUnreadableSinceTheQuestionTakesTheAbandonBackAndTheGameGoesOn)
{
    if (runningAsRoot())
        GTEST_SKIP() << RootIsNotRefused;
    start({"Ann", "Bob", "Cy"});
    playTurn(BoardRow::Ones, "11123 gpgpg");
    view.onAsk = [] { makeWriteOnly("Bob.DAT"); };

    game.New1Click();

    EXPECT_EQ(std::vector<std::string>{"Cannot read \"Bob.DAT\": Permission denied"}, errors());
    EXPECT_EQ(std::vector<std::string>{"3"}, view.entriesAfter("taken back: "));
    EXPECT_EQ("", readFile("Ann.DAT"));
    EXPECT_EQ("", readFile("Cy.DAT"));
    std::filesystem::permissions("Bob.DAT", std::filesystem::perms::owner_all);
    EXPECT_EQ(historyLine(300), readFile("Bob.DAT"));
    std::filesystem::permissions("Bob.DAT", std::filesystem::perms::owner_write);
    EXPECT_EQ(2, state().CurrentSeat) << "the turn stays with Bob";
    EXPECT_EQ("3", cell(1, BoardRow::Ones)) << "no new game";
    playTurn(BoardRow::Twos, "22211 gpgpg");
    EXPECT_EQ(6, score(2, BoardRow::Grand));

    view.onAsk = nullptr;
    std::filesystem::permissions("Bob.DAT", std::filesystem::perms::owner_all);
    game.New1Click();
    EXPECT_EQ(historyLine(3), readFile("Ann.DAT")) << "the game is on file once";
    EXPECT_EQ(historyLine(300) + historyLine(6), readFile("Bob.DAT"));
    EXPECT_EQ("", cell(1, BoardRow::Ones)) << "the new game has started";
}

TEST_F(OnFile, aFailedAbandonLeavesNothingOnFileAndEachGameGoesOnFileAtItsEnd)
{
    start({"Ann", "Bob"});
    playTurn(BoardRow::Ones, "11123 gpgpg");
    putPipe("Bob.DAT");
    game.New1Click();
    ASSERT_EQ(1u, errors().size());
    EXPECT_EQ("", readFile("Ann.DAT")) << "Ann's game of 3 is taken back";

    std::filesystem::remove("Bob.DAT");
    playTurn(BoardRow::Ones, "11123 gpgpg");
    for (int turn = 1; turn < 15; ++turn) {
        const BoardRow row = turn < 12 ? CategoryRows[turn] : BoardRow::Dumper;
        playTurn(row, "65432 gpgpg");
        playTurn(row, "65432 gpgpg");
    }
    EXPECT_TRUE(state().GameIdle) << "the game is over";
    EXPECT_EQ(historyLine(score(1, BoardRow::Grand)), readFile("Ann.DAT"))
        << "Ann's game went on file once, at its end";
    EXPECT_EQ(historyLine(score(2, BoardRow::Grand)), readFile("Bob.DAT"));
    EXPECT_EQ((std::vector<int>{1, 2}), statBoardSeats);
}

// Ann's column completes while her history refuses the record.
class WaitingRecord : public OnFile
{
protected:
    void SetUp() override
    {
        OnFile::SetUp();
        start({"Ann", "Bob"});
        playTurns(2, 14);
        putPipe("Ann.DAT");
        view.clear();
        playTurn(BoardRow::Dumper, "65432 gpgpg");
        ASSERT_EQ(1u, errors().size());
    }
};

TEST_F(WaitingRecord, leavesNoWayIntoATurnAndRollDiceTriesTheRecordAgain)
{
    const std::string refused = "Cannot open \"Ann.DAT\": No such device or address";
    EXPECT_EQ(std::vector<std::string>{"seat 1, " + refused}, view.entriesAfter("record waiting: "))
        << "the window is told what waits, and why";
    ASSERT_TRUE(game.waitingRecord().has_value());
    EXPECT_EQ(1, game.waitingRecord()->seat);
    EXPECT_EQ(1, state().CurrentSeat);
    EXPECT_FALSE(state().GameIdle) << "the game is still running";
    EXPECT_FALSE(game.board().cellsEnabled(1)) << "the full column takes nothing";
    EXPECT_TRUE(game.playArea().rollDiceEnabled);
    game.Image1Click();
    game.FormKeyPress('2');
    EXPECT_TRUE(game.playArea().dieVisible[1]) << "no die can be picked";
    EXPECT_TRUE(game.playArea().dieVisible[2]);

    view.clear();
    game.btnRollDiceClick();
    EXPECT_EQ(1u, errors().size()) << "still refused";
    EXPECT_TRUE(view.sounds().empty()) << "nothing is rolled";
    EXPECT_TRUE(statBoardSeats.empty());

    EXPECT_TRUE(view.entriesAfter("record waiting: ").empty()) << "the same still waits";

    std::filesystem::remove("Ann.DAT");
    view.clear();
    game.btnRollDiceClick();
    handOver();
    EXPECT_TRUE(errors().empty());
    EXPECT_EQ(std::vector<std::string>{"none"}, view.entriesAfter("record waiting: "));
    EXPECT_FALSE(game.waitingRecord().has_value());
    EXPECT_EQ(historyLine(score(1, BoardRow::Grand)), readFile("Ann.DAT"));
    EXPECT_EQ(std::vector<int>{1}, statBoardSeats);
    EXPECT_EQ(2, state().CurrentSeat) << "Bob's last turn has begun";
    EXPECT_EQ(5u, view.sounds().size() - view.waitedSounds().size()) << "with its first roll";

    playTurn(BoardRow::Dumper, "65432 gpgpg");
    EXPECT_EQ((std::vector<int>{1, 2}), statBoardSeats);
    EXPECT_EQ(historyLine(score(1, BoardRow::Grand)), readFile("Ann.DAT"));
    EXPECT_EQ(RollDiceState::GameOver, game.playArea().rollDice);
}

TEST_F(WaitingRecord, newAsksAndTheAbandonRecordsTheCompletedColumn)
{
    std::filesystem::remove("Ann.DAT");
    const int annsGrand = score(1, BoardRow::Grand);
    const int bobsGrand = score(2, BoardRow::Grand);
    view.clear();
    game.New1Click();
    EXPECT_TRUE(asked());
    EXPECT_EQ(historyLine(annsGrand), readFile("Ann.DAT"));
    EXPECT_EQ(historyLine(bobsGrand), readFile("Bob.DAT"));
    EXPECT_EQ("", cell(1, BoardRow::Dumper)) << "the new game has started";
    EXPECT_TRUE(game.board().cellsEnabled(1));
    EXPECT_EQ(std::vector<std::string>{"none"}, view.entriesAfter("record waiting: "));
}

} // namespace
} // namespace tumbo::test
