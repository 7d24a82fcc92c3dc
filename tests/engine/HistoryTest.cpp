// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clock.h"
#include "HistoryFile.h"
#include "HistoryRecord.h"
#include "StatFigures.h"
#include "support/GameFixture.h"
#include "support/OrdinaryUser.h"

#include <filesystem>
#include <sys/stat.h>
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
        std::string line;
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
        {"03\u00B707\u00B72026|09:05| 377", 377},
        {"03/07/2026|09:05|\xC2\xB3 12", std::nullopt},
        {std::string("03/07/2026|09:05|\0 12", 21), std::nullopt},
        {std::string("\0\0/07/2026|09:05| 377", 21), 377},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.score, parseScoreField(c.line)) << '"' << c.line << '"';
}

struct LinesCase
{
    const char* what;
    std::string content;
    std::vector<std::string> lines;
};

void PrintTo(const LinesCase& c, std::ostream* os)
{
    *os << c.what;
}

class HistoryLines : public ::testing::TestWithParam<LinesCase>
{
};

TEST_P(HistoryLines, splitAtEveryLineEndAndComeOutAsUtf8)
{
    EXPECT_EQ(GetParam().lines, splitLines(GetParam().content));
}

INSTANTIATE_TEST_SUITE_P(
    Table, HistoryLines,
    ::testing::Values(LinesCase{"crlf", "a\r\nb\r\n", {"a", "b"}},
                      LinesCase{"lf_and_cr_alone", "a\nb\rc", {"a", "b", "c"}},
                      LinesCase{"blank_lines_keep_their_place", "a\n\nb\n", {"a", "", "b"}},
                      LinesCase{"cr_cr_lf_is_a_blank_line_too", "a\r\r\nb", {"a", "", "b"}},
                      LinesCase{"one_blank_line", "\r\n", {""}}, LinesCase{"empty_file", "", {}},
                      LinesCase{"no_end_on_the_last_line", "a\r\nb", {"a", "b"}},
                      LinesCase{"nul_bytes_stay_in_their_line",
                                std::string("a\0b\r\n\0\r\n", 8),
                                {std::string("a\0b", 3), std::string(1, '\0')}},
                      LinesCase{"byte_order_mark_is_dropped", "\uFEFFa\r\nb", {"a", "b"}},
                      LinesCase{"windows_1252_line_beside_a_utf8_one",
                                "Ren\xE9\r\nRen\xC3\xA9\r\n",
                                {"Ren\xC3\xA9", "Ren\xC3\xA9"}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(HistoryLines, aLineOfTenMegabytesIsReadWhole)
{
    const std::string line = "03/07/2026|09:05| 377" + std::string(10'000'000, 'x');
    const std::vector<std::string> lines = splitLines(line + "\r\n03/07/2026|09:05|   5");
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ(line, lines[0]);
    EXPECT_EQ(377, parseScoreField(lines[0]));
    EXPECT_EQ(191, averageScore(lines));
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

TEST_F(HistoryFiles, aLastLineLeftWithoutItsEndKeepsItsOwnLine)
{
    const struct
    {
        const char* before;
        const char* after;
    } cases[] = {
        {"03/07/2026|09:05| 100", "03/07/2026|09:05| 100\r\n03/07/2026|09:05|  42\r\n"},
        {"03/07/2026|09:05| 100\n", "03/07/2026|09:05| 100\n03/07/2026|09:05|  42\r\n"},
        {"03/07/2026|09:05| 100\r", "03/07/2026|09:05| 100\r03/07/2026|09:05|  42\r\n"},
        {"\uFEFF", "\uFEFF03/07/2026|09:05|  42\r\n"},
        {"", "03/07/2026|09:05|  42\r\n"},
    };
    for (const auto& c : cases) {
        writeFile("Ann.DAT", c.before);
        ASSERT_TRUE(recordFor(1, 42).ok());
        EXPECT_EQ(c.after, readFile("Ann.DAT")) << '"' << c.before << '"';
    }
    EXPECT_EQ("  42", average(1));
}

TEST_F(HistoryFiles, damagedFilesAreReadByTheirLines)
{
    const struct
    {
        const char* what;
        std::string content;
        const char* average;
    } cases[] = {
        {"an empty file", "", "   0"},
        {"lines ended by LF or CR alone and none at the end",
         "03/07/2026|09:05| 100\n03/07/2026|09:05| 200\r03/07/2026|09:05| 300", " 200"},
        {"a file of NUL bytes is one game of 0", std::string(64, '\0'), "   0"},
        {"NUL bytes beside a record", std::string("\0\0/07/2026|09:05| 300\r\n\0\r\n", 26), " 150"},
        {"a record made with a Windows-1252 date separator", "03\26707\2672026|09:05| 300\r\n",
         " 300"},
        {"a line of ten megabytes", "03/07/2026|09:05| 300" + std::string(10'000'000, '9'), " 300"},
        {"a byte order mark before the first record", "\uFEFF03/07/2026|09:05| 300", " 300"},
    };
    for (const auto& c : cases) {
        writeFile("Bob.DAT", c.content);
        EXPECT_EQ(c.average, average(3)) << c.what;
    }
}

TEST_F(HistoryFiles, aMillionGamesAreAllCounted)
{
    // Scores 100 to 499, each 2,500 times: 299.5 on average, the last game 499.
    std::string content;
    for (int game = 0; game < 1'000'000; ++game) {
        content += formatHistoryRecord({2000 + game % 27, 1 + game % 12, 1 + game % 28, 20, 15},
                                       {'/', ':'}, 100 + game % 400) +
                   "\r\n";
    }
    writeFile("Ann.DAT", content);
    EXPECT_EQ(" 299", average(1));

    const Result<std::optional<StatFigures>> read = readStatFigures("Ann.DAT", StatMode::AfterGame);
    ASSERT_TRUE(read.ok()) << read.error();
    const std::optional<StatFigures>& figures = read.value();
    ASSERT_TRUE(figures.has_value());
    EXPECT_EQ(1'000'000, figures->gamesPlayed);
    EXPECT_EQ("299.5000", formatAverage(figures->averageNow));
    EXPECT_EQ(499, figures->thisGameScore);
    EXPECT_EQ(1, figures->rank);
    // The first 499 is game 399 (counted from 0), played on 04/08/2021.
    EXPECT_EQ((DatedScore{499, CalendarDate{2021, 4, 8}}), figures->highGame);
    EXPECT_EQ((DatedScore{100, CalendarDate{2000, 1, 1}}), figures->lowGame);
}

TEST_F(HistoryFiles, aNameThatIsNoPlainFileNameIsRefused)
{
    std::filesystem::create_directory("sub");
    for (const std::string name : {"../Ann", "sub/Ann", "/tmp/x", "..", "An\tn", "An\xC2\x85n"}) {
        state().PlayerName[1] = name;
        const Status recorded = recordFor(1, 5);
        ASSERT_FALSE(recorded.ok()) << name;
        EXPECT_NE(std::string::npos,
                  messageOf(recorded.error()).find("cannot be used as a file name"));
        EXPECT_EQ("   0", average(1));
    }
    EXPECT_TRUE(std::filesystem::is_empty("sub"));
    EXPECT_FALSE(std::filesystem::exists("../Ann.DAT"));
    EXPECT_EQ(std::filesystem::path("sub"),
              std::filesystem::directory_iterator(".")->path().filename())
        << "nothing else was made here";
}

// What stands where a player's history should be, and what the system says when it is written.
struct FailureCase
{
    const char* name;
    void (*prepare)(const char* historyFile);
    const char* failed; // what could not be done, before the file's name
    const char* systemText;
    bool needsOrdinaryUser;

    std::string message(const std::string& file) const
    {
        return std::string(failed) + " \"" + file + "\": " + systemText;
    }
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string testName(const ::testing::TestParamInfo<FailureCase>& info)
{
    return info.param.name;
}

const char* const LinkRefused = "it is a symbolic link, and the game writes no file through a link";

const FailureCase appendFailures[] = {
    {"directory_in_the_way", [](const char* file) { std::filesystem::create_directory(file); },
     "Cannot open", "Is a directory", false},
    {"link_to_a_full_disk",
     [](const char* file) { std::filesystem::create_symlink("/dev/full", file); },
     "Cannot write to", LinkRefused, false},
    {"link_to_another_file",
     [](const char* file) {
         writeFile("elsewhere.txt", "kept as it is\n");
         std::filesystem::create_symlink("elsewhere.txt", file);
     },
     "Cannot write to", LinkRefused, false},
    {"pipe_nobody_reads", [](const char* file) { ASSERT_EQ(0, ::mkfifo(file, 0600)); },
     "Cannot open", "No such device or address", false},
    {"read_only_file",
     [](const char* file) {
         writeFile(file, "03/07/2026|09:05|   7\r\n");
         std::filesystem::permissions(file, std::filesystem::perms::owner_read);
     },
     "Cannot open", "Permission denied", true},
    {"read_only_directory",
     [](const char*) {
         std::filesystem::permissions(".", std::filesystem::perms::owner_read |
                                               std::filesystem::perms::owner_exec);
     },
     "Cannot open", "Permission denied", true},
};

class HistoryFailures : public HistoryFiles, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(HistoryFailures, areReportedWithTheSystemTextAndWriteNothing)
{
    const FailureCase& c = GetParam();
    if (c.needsOrdinaryUser && runningAsRoot())
        GTEST_SKIP() << RootIsNotRefused;
    c.prepare("Ann.DAT");
    const bool wasFile = std::filesystem::is_regular_file("Ann.DAT");
    const std::string before = wasFile ? readFile("Ann.DAT") : "";

    const Status recorded = recordFor(1, 42);

    ASSERT_FALSE(recorded.ok());
    EXPECT_EQ(c.message("Ann.DAT"), messageOf(recorded.error()));
    if (wasFile) {
        EXPECT_EQ(before, readFile("Ann.DAT"));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, HistoryFailures, ::testing::ValuesIn(appendFailures), testName);

// A history that exists but cannot be read is reported, never taken for an empty one.
const FailureCase readFailures[] = {
    {"directory_in_the_way", [](const char* file) { std::filesystem::create_directory(file); },
     "Cannot read", "Is a directory", false},
    {"file_nobody_may_read",
     [](const char* file) {
         writeFile(file, "03/07/2026|09:05| 300\r\n");
         std::filesystem::permissions(file, std::filesystem::perms::owner_write);
     },
     "Cannot read", "Permission denied", true},
};

class HistoryReadFailures : public HistoryFiles, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(HistoryReadFailures, stopTheNewGameBeforeAnythingChanges)
{
    const FailureCase& c = GetParam();
    if (c.needsOrdinaryUser && runningAsRoot())
        GTEST_SKIP() << RootIsNotRefused;
    c.prepare("Bob.DAT");
    const std::string message = c.message("Bob.DAT");
    const Result<std::string> text = game.SeatAverageText(3);
    ASSERT_FALSE(text.ok());
    EXPECT_EQ(message, messageOf(text.error()));
    const Result<std::vector<std::string>> lines = readLinesIfPresent("Bob.DAT");
    ASSERT_FALSE(lines.ok());
    EXPECT_EQ(message, messageOf(lines.error()));
    const Result<std::optional<StatFigures>> figures = readStatFigures("Bob.DAT", StatMode::InGame);
    ASSERT_FALSE(figures.ok());
    EXPECT_EQ(message, messageOf(figures.error()));

    game.NewGame();
    EXPECT_EQ(std::vector<std::string>{message}, view.entriesAfter("error: "));
    EXPECT_TRUE(view.sounds().empty()) << "no roll";
    EXPECT_EQ(0, state().DumpersLeft[1]);
}

INSTANTIATE_TEST_SUITE_P(Table, HistoryReadFailures, ::testing::ValuesIn(readFailures), testName);

TEST_F(HistoryFiles, aDeviceOrPipeInTheHistorysPlaceHoldsNoGames)
{
    std::filesystem::create_symlink("/dev/full", "Ann.DAT");
    std::filesystem::create_symlink("/dev/null", "Bob.DAT");
    state().PlayerName[2] = "Zoe";
    ASSERT_EQ(0, ::mkfifo("Zoe.DAT", 0600));
    for (int seat = 1; seat <= 3; ++seat)
        EXPECT_EQ("   0", average(seat)) << "seat " << seat << " reads at once and finds nothing";
}

// A folder received as an archive may hold a history that is a link to any file of the system.
TEST_F(HistoryFiles, aHistoryThatIsALinkIsReadThroughButNeverWrittenThrough)
{
    const std::string game = "03/07/2026|09:05| 300\r\n";
    const struct
    {
        const char* what;
        const char* target;
        bool targetExists;
    } cases[] = {
        {"a link to another file", "elsewhere.txt", true},
        {"a link to a file in a folder", "sub/Ann.DAT", true},
        {"a link to a file that does not exist", "gone.txt", false},
        {"a link that points to itself", "Ann.DAT", false},
    };
    std::filesystem::create_directory("sub");
    for (const auto& c : cases) {
        std::filesystem::remove("Ann.DAT");
        if (c.targetExists)
            writeFile(c.target, game);
        std::filesystem::create_symlink(c.target, "Ann.DAT");

        const Status recorded = recordFor(1, 42);

        ASSERT_FALSE(recorded.ok()) << c.what;
        EXPECT_EQ(std::string("Cannot write to \"Ann.DAT\": ") + LinkRefused,
                  messageOf(recorded.error()));
        EXPECT_TRUE(std::filesystem::is_symlink("Ann.DAT")) << c.what;
        if (c.targetExists) {
            EXPECT_EQ(game, readFile(c.target)) << c.what;
            EXPECT_EQ(" 300", average(1)) << c.what << ": read through the link as before";
        } else {
            EXPECT_FALSE(
                std::filesystem::is_regular_file(std::filesystem::symlink_status(c.target)))
                << c.what << ": nothing was made at the link's end";
        }
    }
}

// A record that cannot be written ends the event that asked for it.
class FailedRecords : public GameFixture, public ::testing::WithParamInterface<FailureCase>
{
protected:
    void SetUp() override
    {
        if (GetParam().needsOrdinaryUser && runningAsRoot())
            GTEST_SKIP() << RootIsNotRefused;
    }
    void expectOneError(const std::string& file)
    {
        EXPECT_EQ(std::vector<std::string>{GetParam().message(file)}, view.entriesAfter("error: "));
    }
};

TEST_P(FailedRecords, stopTheRestOfTheTurn)
{
    start({"Ann"});
    for (int turn = 0; turn < 12; ++turn)
        playTurn(CategoryRows[turn], "65432 gpgpg");
    playTurn(BoardRow::Dumper, "65432 gpgpg");
    playTurn(BoardRow::Dumper, "65432 gpgpg");
    GetParam().prepare("Ann.DAT");
    view.clear();
    playTurn(BoardRow::Dumper, "65432 gpgpg");
    expectOneError("Ann.DAT");
    EXPECT_TRUE(view.entriesAfter("stat board").empty());
    EXPECT_TRUE(view.entriesAfter("sound YFTUYD.wav").empty());
}

TEST_P(FailedRecords, stopTheAbandonTakeBackItsRecordsAndLeaveTheGameRunning)
{
    start({"Ann", "Bob"});
    playTurn(BoardRow::Ones, "11111 gpgpg");
    const std::string annsGames = historyLine(300);
    writeFile("Ann.DAT", annsGames);
    GetParam().prepare("Bob.DAT");
    view.answerYes = true;
    game.New1Click();
    EXPECT_EQ(annsGames, readFile("Ann.DAT")) << "nothing of the abandon stays on file";
    // A read-only directory still lets Ann's history grow, but not Bob's be made; a directory
    // in the history's place cannot be read either, which stops the new game before the
    // question.
    if (GetParam().name == std::string("directory_in_the_way"))
        EXPECT_EQ(std::vector<std::string>{"Cannot read \"Bob.DAT\": Is a directory"},
                  view.entriesAfter("error: "));
    else
        expectOneError("Bob.DAT");
    EXPECT_EQ(2, state().CurrentSeat) << "the turn stays with the seat playing";
    EXPECT_EQ("5", cell(1, BoardRow::Ones)) << "no new game";
    EXPECT_FALSE(state().GameIdle);
}

INSTANTIATE_TEST_SUITE_P(Table, FailedRecords, ::testing::ValuesIn(appendFailures), testName);

class RecordedOnce : public GameFixture
{
protected:
    static std::string record(int score)
    {
        const std::string text = std::to_string(score);
        return "03/07/2026|09:05|" + std::string(4 - text.size(), ' ') + text + "\r\n";
    }
};

TEST_F(RecordedOnce, anAbandonTriedAgainAfterAFailureRecordsNoSeatTwice)
{
    start({"Ann", "Bob"});
    playTurn(BoardRow::Ones, "11123 gpgpg");
    ASSERT_EQ(0, ::mkfifo("Bob.DAT", 0600)) << "read as empty, refused as a record";
    view.answerYes = true;
    game.New1Click();
    ASSERT_EQ(1u, view.entriesAfter("error: ").size());
    ASSERT_EQ("", readFile("Ann.DAT")) << "taken back";

    std::filesystem::remove("Bob.DAT");
    playTurn(BoardRow::Twos, "22211 gpgpg");
    game.New1Click();
    EXPECT_EQ("03/07/2026|09:05|   3\r\n", readFile("Ann.DAT")) << "Ann's game is on file once";
    EXPECT_EQ("03/07/2026|09:05|   6\r\n", readFile("Bob.DAT"));
    EXPECT_EQ("", cell(1, BoardRow::Ones)) << "the new game has started";
}

// Seats of one name share a file: each record is taken back as the file's last line, and the
// history is again byte for byte what it was, its last line still without its end.
TEST_F(RecordedOnce, anAbandonStoppedAtALaterSeatTakesBackEveryRecordItWrote)
{
    const std::string annsGames = "03/07/2026|09:05| 300\r\n03/07/2026|09:05| 250";
    writeFile("Ann.DAT", annsGames);
    start({"Ann", "Ann", "Bob"});
    playTurn(BoardRow::Ones, "11123 gpgpg");
    playTurn(BoardRow::Twos, "22211 gpgpg");
    std::filesystem::create_symlink("elsewhere.txt", "Bob.DAT");
    view.answerYes = true;
    view.clear();

    EXPECT_FALSE(game.ConfirmAbandon());

    EXPECT_EQ(annsGames, readFile("Ann.DAT"));
    EXPECT_FALSE(std::filesystem::exists("elsewhere.txt"));
    EXPECT_EQ(
        (std::vector<std::string>{"error: Cannot write to \"Bob.DAT\": " + std::string(LinkRefused),
                                  "taken back: 2"}),
        std::vector<std::string>(view.log.begin() + 1, view.log.end()));
    EXPECT_EQ(3, state().CurrentSeat) << "the turn stays with the seat playing";

    std::filesystem::remove("Bob.DAT");
    EXPECT_TRUE(game.ConfirmAbandon());
    EXPECT_EQ(annsGames + "\r\n" + record(3) + record(6), readFile("Ann.DAT"));
    EXPECT_EQ(record(0), readFile("Bob.DAT"));
}

TEST_F(RecordedOnce, aCompletedColumnWhoseRecordFailedIsRecordedByTheAbandon)
{
    start({"Ann", "Bob"});
    std::filesystem::create_directory("Ann.DAT");
    for (int turn = 0; turn < 12; ++turn) {
        playTurn(CategoryRows[turn], "65432 gpgpg");
        playTurn(CategoryRows[turn], "65432 gpgpg");
    }
    for (int dumper = 0; dumper < 3; ++dumper) {
        playTurn(BoardRow::Dumper, "65432 gpgpg");
        if (dumper < 2)
            playTurn(BoardRow::Dumper, "65432 gpgpg");
    }
    ASSERT_EQ(1u, view.entriesAfter("error: ").size()) << "Ann's completed column failed to record";
    std::filesystem::remove("Ann.DAT");
    view.answerYes = true;
    EXPECT_TRUE(game.ConfirmAbandon());
    EXPECT_EQ(record(score(1, BoardRow::Grand)), readFile("Ann.DAT"));
    EXPECT_EQ(record(score(2, BoardRow::Grand)), readFile("Bob.DAT"));
}

} // namespace
} // namespace tumbo::test
