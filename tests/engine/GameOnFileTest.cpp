#include "support/GameFixture.h"
#include "support/OrdinaryUser.h"

#include <filesystem>

namespace tumbo::test {
namespace {

// A history the game may append to but not read: only an ordinary user is refused.
void makeWriteOnly(const char* file)
{
    if (!std::filesystem::exists(file))
        writeFile(file, historyLine(300));
    std::filesystem::permissions(file, std::filesystem::perms::owner_write);
}

class OnFile : public GameFixture
{
protected:
    void SetUp() override { view.answerYes = true; }

    std::vector<std::string> errors() const { return view.entriesAfter("error: "); }
    bool asked() const { return !view.entriesAfter("ask ").empty(); }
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

TEST_F(OnFile, aHistoryUnreadableSinceTheQuestionLeavesTheRecordedGameGoingOn)
{
    if (runningAsRoot())
        GTEST_SKIP() << RootIsNotRefused;
    start({"Ann", "Bob", "Cy"});
    playTurn(BoardRow::Ones, "11123 gpgpg");
    view.onAsk = [] { makeWriteOnly("Bob.DAT"); };

    game.New1Click();

    EXPECT_EQ(std::vector<std::string>{"Cannot read \"Bob.DAT\": Permission denied"}, errors());
    EXPECT_EQ(historyLine(3), readFile("Ann.DAT"));
    EXPECT_EQ(historyLine(0), readFile("Cy.DAT"));
    EXPECT_EQ(2, state().CurrentSeat) << "the turn stays with Bob";
    EXPECT_EQ("3", cell(1, BoardRow::Ones)) << "no new game";
    playTurn(BoardRow::Twos, "22211 gpgpg");
    EXPECT_EQ(6, score(2, BoardRow::Grand));

    view.onAsk = nullptr;
    std::filesystem::permissions("Bob.DAT", std::filesystem::perms::owner_all);
    game.New1Click();
    EXPECT_EQ(historyLine(3), readFile("Ann.DAT")) << "the game is on file once";
    EXPECT_EQ(historyLine(300) + historyLine(0), readFile("Bob.DAT"));
    EXPECT_EQ("", cell(1, BoardRow::Ones)) << "the new game has started";
}

} // namespace
} // namespace tumbo::test
