#include "Clock.h"
#include "HistoryFile.h"
#include "HistoryRecord.h"
#include "support/GameFixture.h"

#include <filesystem>
#include <unistd.h>

namespace tumbo::test {
namespace {

TEST(HistoryRecordFormat, isMonthFirstWithTheScoreRightAligned)
{
    const struct
    {
        LocalDateTime when;
        DateTimeSeparators separators;
        int score;
        const char* record;
    } cases[] = {
        {{2026, 3, 7, 9, 5}, {'/', ':'}, 5, "03/07/2026|09:05|   5"},
        {{2026, 12, 31, 23, 59}, {'/', ':'}, 1234, "12/31/2026|23:59|1234"},
        {{2026, 1, 2, 0, 0}, {'/', ':'}, 12345, "01/02/2026|00:00|1234"},
        {{2026, 1, 2, 0, 0}, {'/', ':'}, 0, "01/02/2026|00:00|   0"},
        {{2026, 1, 2, 13, 7}, {'.', '.'}, 377, "01.02.2026|13.07| 377"},
        {{2026, 1, 2, 13, 7}, {'-', ':'}, -5, "01-02-2026|13:07|  -5"},
    };
    for (const auto& c : cases) {
        const std::string record = formatHistoryRecord(c.when, c.separators, c.score);
        EXPECT_EQ(c.record, record);
        EXPECT_EQ(HistoryRecordLength, record.size());
    }
}

TEST(HistoryScoreField, acceptsLeadingSpacesAndOneSignOnly)
{
    const struct
    {
        const char* line;
        std::optional<int> score;
    } cases[] = {
        {"03/07/2026|09:05| 377", 377},
        {"03/07/2026|09:05|   5", 5},
        {"03/07/2026|09:05|1234", 1234},
        {"03/07/2026|09:05|  -5", -5},
        {"03/07/2026|09:05|  +5", 5},
        {"03/07/2026|09:05| 37", 37},
        {"03/07/2026|09:05|12345", 1234},
        {"03/07/2026|09:05|    ", std::nullopt},
        {"03/07/2026|09:05|", std::nullopt},
        {"03/07/2026|09:05|  - ", std::nullopt},
        {"03/07/2026|09:05|12a4", std::nullopt},
        {"03/07/2026|09:05| 1 2", std::nullopt},
        {"03/07/2026|09:05|5   ", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.score, parseScoreField(c.line)) << '"' << c.line << '"';
}

TEST(HistoryLines, endWithCrLfLfOrCr)
{
    using Lines = std::vector<std::string>;
    EXPECT_EQ((Lines{"a", "b"}), splitLines("a\r\nb\r\n"));
    EXPECT_EQ((Lines{"a", "b", "c"}), splitLines("a\nb\rc"));
    EXPECT_EQ((Lines{"a", "", "b"}), splitLines("a\n\nb\n"));
    EXPECT_EQ((Lines{""}), splitLines("\r\n"));
    EXPECT_EQ(Lines{}, splitLines(""));
}

TEST(HistoryAverage, countsEveryLineAndDropsTheFraction)
{
    using Lines = std::vector<std::string>;
    EXPECT_EQ(100, averageScore(Lines{"03/07/2026|09:05| 100", "03/07/2026|09:05| 101"}));
    EXPECT_EQ(50, averageScore(Lines{"03/07/2026|09:05| 100", "short"}));
    EXPECT_EQ(50, averageScore(Lines{"03/07/2026|09:05| 100", ""}));
    EXPECT_EQ(0, averageScore(Lines{}));
    EXPECT_EQ(" 100", rightAlignedIn4(100));
}

TEST(RegionalSeparators, areTakenFromTheLocaleFormats)
{
    EXPECT_EQ('/', separatorInFormat("%m/%d/%y", '?'));
    EXPECT_EQ('.', separatorInFormat("%d.%m.%Y", '?'));
    EXPECT_EQ('-', separatorInFormat("%Y-%m-%d", '?'));
    EXPECT_EQ(':', separatorInFormat("%H:%M:%S", '?'));
    EXPECT_EQ('.', separatorInFormat("%-d.%-m.%Y", '?'));
    EXPECT_EQ('/', separatorInFormat("%D", '/'));
    EXPECT_EQ(':', separatorInFormat("", ':'));
    EXPECT_EQ(':', separatorInFormat(nullptr, ':'));
}

class HistoryFiles : public GameFixture
{
protected:
    void SetUp() override { ASSERT_TRUE(game.SeatPlayers({"Ann", "Ann", "Bob"})); }

    Status recordFor(int seat, int score)
    {
        state().CurrentSeat = static_cast<std::uint8_t>(seat);
        return game.AppendHistoryRecord(score);
    }
    std::string average(int seat)
    {
        const Result<std::string> text = game.SeatAverageText(seat);
        EXPECT_TRUE(text.ok()) << text.error();
        return text.ok() ? text.value() : "";
    }
};

TEST_F(HistoryFiles, firstRecordCreatesTheFileAndLaterOnesAppend)
{
    EXPECT_EQ("   0", average(1)) << "no file yet";
    ASSERT_TRUE(recordFor(1, 100).ok());
    EXPECT_EQ("03/07/2026|09:05| 100\r\n", readFile("Ann.DAT"));
    clock.time = {2027, 11, 30, 21, 40};
    ASSERT_TRUE(recordFor(2, 101).ok()) << "two seats of one name share the file";
    EXPECT_EQ("03/07/2026|09:05| 100\r\n11/30/2027|21:40| 101\r\n", readFile("Ann.DAT"));
    EXPECT_EQ(" 100", average(1));
    EXPECT_EQ(" 100", average(2));
    EXPECT_FALSE(std::filesystem::exists("Bob.DAT"));
}

TEST_F(HistoryFiles, anExistingFileIsAppendedToNeverRewritten)
{
    writeFile("Bob.DAT", "damaged line\n");
    ASSERT_TRUE(recordFor(3, 7).ok());
    EXPECT_EQ("damaged line\n03/07/2026|09:05|   7\r\n", readFile("Bob.DAT"));
    EXPECT_EQ("   3", average(3)) << "the damaged line is a game of 0";
}

TEST_F(HistoryFiles, anEmptyFileAveragesZero)
{
    writeFile("Bob.DAT", "");
    EXPECT_EQ("   0", average(3));
}

TEST_F(HistoryFiles, aNameThatIsNoPlainFileNameIsRefused)
{
    std::filesystem::create_directory("sub");
    for (const char* name : {"../Ann", "sub/Ann", "/tmp/x", ".."}) {
        state().PlayerName[1] = name;
        const Status recorded = recordFor(1, 5);
        ASSERT_FALSE(recorded.ok()) << name;
        EXPECT_NE(std::string::npos, recorded.error().find("cannot be used as a file name"));
        EXPECT_EQ("   0", average(1));
    }
    EXPECT_TRUE(std::filesystem::is_empty("sub"));
    EXPECT_FALSE(std::filesystem::exists("../Ann.DAT"));
}

struct FailureCase
{
    const char* name;
    void (*prepare)();
    const char* systemText;
    bool meaninglessForRoot;
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class HistoryFailures : public HistoryFiles, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(HistoryFailures, areReportedWithTheSystemTextAndWriteNothing)
{
    const FailureCase& c = GetParam();
    if (c.meaninglessForRoot && ::geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    c.prepare();
    const Status recorded = recordFor(1, 42);
    ASSERT_FALSE(recorded.ok());
    EXPECT_NE(std::string::npos, recorded.error().find(c.systemText)) << recorded.error();
    EXPECT_NE(std::string::npos, recorded.error().find("Ann.DAT")) << recorded.error();
}

const FailureCase failureCases[] = {
    {"directory_in_the_way", [] { std::filesystem::create_directory("Ann.DAT"); }, "Is a directory",
     false},
    {"full_disk", [] { std::filesystem::create_symlink("/dev/full", "Ann.DAT"); },
     "No space left on device", false},
    {"read_only_file",
     [] {
         writeFile("Ann.DAT", "");
         std::filesystem::permissions("Ann.DAT", std::filesystem::perms::owner_read);
     },
     "Permission denied", true},
};

INSTANTIATE_TEST_SUITE_P(Table, HistoryFailures, ::testing::ValuesIn(failureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HistoryFiles, unreadableHistoryStopsTheNewGameBeforeAnythingChanges)
{
    std::filesystem::create_directory("Bob.DAT");
    const Result<std::string> text = game.SeatAverageText(3);
    ASSERT_FALSE(text.ok());
    EXPECT_NE(std::string::npos, text.error().find("Is a directory"));

    game.NewGame();
    EXPECT_EQ(std::vector<std::string>{"Cannot read \"Bob.DAT\": Is a directory"},
              view.entriesAfter("error: "));
    EXPECT_TRUE(view.sounds().empty()) << "no roll";
    EXPECT_EQ(0, state().DumpersLeft[1]);
}

class FailedRecords : public GameFixture
{
};

TEST_F(FailedRecords, stopTheRestOfTheTurn)
{
    start({"Ann"});
    std::filesystem::create_directory("Ann.DAT");
    for (int turn = 0; turn < 12; ++turn)
        playTurn(CategoryRows[turn], "65432 gpgpg");
    playTurn(BoardRow::Dumper, "65432 gpgpg");
    playTurn(BoardRow::Dumper, "65432 gpgpg");
    view.clear();
    playTurn(BoardRow::Dumper, "65432 gpgpg");
    ASSERT_EQ(1u, view.entriesAfter("error: ").size());
    EXPECT_NE(std::string::npos, view.entriesAfter("error: ")[0].find("Is a directory"));
    EXPECT_TRUE(view.entriesAfter("stat board").empty());
    EXPECT_TRUE(view.entriesAfter("sound YFTUYD.wav").empty());
}

TEST_F(FailedRecords, stopTheAbandonAndLeaveTheGameRunning)
{
    start({"Ann", "Bob"});
    playTurn(BoardRow::Ones, "11111 gpgpg");
    std::filesystem::create_directory("Bob.DAT");
    view.answerYes = true;
    game.New1Click();
    EXPECT_EQ(1u, view.entriesAfter("error: ").size());
    EXPECT_EQ(2, state().CurrentSeat) << "the turn stays with the seat playing";
    EXPECT_EQ("5", cell(1, BoardRow::Ones)) << "no new game";
    EXPECT_FALSE(state().GameIdle);
}

} // namespace
} // namespace tumbo::test
