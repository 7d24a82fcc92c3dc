// SPDX-License-Identifier: GPL-3.0-or-later
// Two copies of the game in one folder, recording games of the same player at the same time.
#include "HistoryFile.h"
#include "HistoryRecord.h"
#include "support/ChildProcess.h"
#include "support/FailureMessages.h"
#include "support/SentenceName.h"
#include "support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace tumbo::test {
namespace {

std::string record(int score)
{
    return formatHistoryRecord({2026, 3, 7, 9, 5}, {'/', ':'}, score);
}

std::string line(int score)
{
    return record(score) + "\r\n";
}

TEST(HistoryCopies, appendingAtOnceKeepEveryRecordWholeOnALineOfItsOwn)
{
    TempWorkDir dir;
    // Records of 23 bytes: one in about 180 spans a page of the file, which another copy can
    // see half-way written.
    constexpr int GamesEach = 20000;
    int start[2] = {-1, -1};
    ASSERT_EQ(0, ::pipe(start));
    const auto copyRecording = [&start](int score) {
        return [&start, score] {
            char go = 0;
            if (::read(start[0], &go, 1) != 1)
                return std::string("never started");
            for (int game = 0; game < GamesEach; ++game) {
                const Status appended = appendLine("Ann.DAT", record(score));
                if (!appended.ok())
                    return messageOf(appended.error());
            }
            return std::string();
        };
    };
    ChildProcess first(copyRecording(100));
    ChildProcess second(copyRecording(200));
    ASSERT_TRUE(first.started() && second.started());
    ASSERT_EQ(2, ::write(start[1], "go", 2));
    EXPECT_EQ("", first.finish());
    EXPECT_EQ("", second.finish());
    ::close(start[0]);
    ::close(start[1]);

    const Result<std::vector<std::string>> lines = readLinesIfPresent("Ann.DAT");
    ASSERT_TRUE(lines.ok()) << lines.error();
    const std::vector<std::string>& games = lines.value();
    EXPECT_EQ(2u * GamesEach, games.size());
    EXPECT_EQ(GamesEach, std::count(games.begin(), games.end(), record(100)));
    EXPECT_EQ(GamesEach, std::count(games.begin(), games.end(), record(200)));
    EXPECT_EQ(2u * GamesEach * line(100).size(), readFile("Ann.DAT").size()) << "no blank line";
    EXPECT_EQ(150, averageScore(games)) << "no game of 0 among them";
}

// One copy holds the history's lock while it appends its record in two writes; the other copy
// appends meanwhile.
struct LockHeldCase
{
    const char* what;
    std::string before;    // the file before either copy writes
    std::string heldFirst; // what the holder writes before the other copy starts
    std::string heldLater; // and once the other copy is waiting
    rlim_t fileSizeLimit;  // on the other copy, 0 for none: a disk about to be full
    std::string report;    // what the other copy's append says
    std::string after;
};

void PrintTo(const LockHeldCase& c, std::ostream* out)
{
    *out << c.what;
}

class HistoryLockHeld : public ::testing::TestWithParam<LockHeldCase>
{
protected:
    TempWorkDir dir;
};

TEST_P(HistoryLockHeld, theOtherCopyWaitsAndTouchesNothingButItsOwnRecord)
{
    const LockHeldCase& c = GetParam();
    writeFile("Ann.DAT", c.before);
    const int held = ::open("Ann.DAT", O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(0, ::flock(held, LOCK_EX));
    ASSERT_EQ(static_cast<ssize_t>(c.heldFirst.size()),
              ::write(held, c.heldFirst.data(), c.heldFirst.size()));

    ChildProcess other([&c, held] {
        // The forked copy shares the holder's open file, and with it the lock, unless it lets go.
        ::close(held);
        if (c.fileSizeLimit != 0) {
            const rlimit limit{c.fileSizeLimit, RLIM_INFINITY};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            // Past the limit a write fails with EFBIG instead of ending the program.
            ::signal(SIGXFSZ, SIG_IGN);
        }
        const Status appended = appendLine("Ann.DAT", record(300));
        return appended.ok() ? std::string() : messageOf(appended.error());
    });
    ASSERT_TRUE(other.started());
    // Time for the other copy to open the file and wait for the lock; a slower start only
    // finds the holder done.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(static_cast<ssize_t>(c.heldLater.size()),
              ::write(held, c.heldLater.data(), c.heldLater.size()));
    // Closed whatever happened, or the other copy would wait for the lock for ever.
    ASSERT_EQ(0, ::close(held));

    EXPECT_EQ(c.report, other.finish());
    EXPECT_EQ(c.after, readFile("Ann.DAT"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HistoryLockHeld,
    ::testing::Values(
        LockHeldCase{"a record half written by the holder is finished before the other's",
                     line(100), "03/07/2026|09:", "05| 200\r\n", 0, "",
                     line(100) + line(200) + line(300)},
        LockHeldCase{"a record cut short by a full disk takes back only its own bytes", line(100),
                     "", line(200), 2 * 23 + 10, "Cannot write to \"Ann.DAT\": File too large",
                     line(100) + line(200)},
        LockHeldCase{"a record that finds the disk full leaves the file as it was", line(100), "",
                     "", 23 + 10, "Cannot write to \"Ann.DAT\": File too large", line(100)}),
    sentence<LockHeldCase>);

// A record appended a moment ago is taken back only while it is still the history's last line:
// what happened to the file since decides.
struct TakeBackCase
{
    const char* what;
    void (*since)();    // done to Ann.DAT after the record went in
    std::string report; // what taking the record back says
    std::string after;  // Ann.DAT then; "-" for no file of that name
};

void PrintTo(const TakeBackCase& c, std::ostream* out)
{
    *out << c.what;
}

class HistoryTakeBack : public ::testing::TestWithParam<TakeBackCase>
{
protected:
    TempWorkDir dir;
};

// The history before the record: its last line without its end, which the append gave one.
const std::string TakeBackBefore = line(100) + record(150);

TEST_P(HistoryTakeBack, removesExactlyItsOwnBytesOrNothing)
{
    const TakeBackCase& c = GetParam();
    writeFile("Ann.DAT", TakeBackBefore);
    const Result<AppendedLine> appended = appendLineUndoably("Ann.DAT", record(300));
    ASSERT_TRUE(appended.ok()) << appended.error();
    ASSERT_EQ(TakeBackBefore + "\r\n" + line(300), readFile("Ann.DAT"));
    c.since();

    const Status undone = takeBackLine(appended.value());

    EXPECT_EQ(c.report, undone.ok() ? std::string() : messageOf(undone.error()));
    if (std::string(c.after) == "-")
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status("Ann.DAT")));
    else
        EXPECT_EQ(c.after, readFile("Ann.DAT"));
    if (std::filesystem::exists("copy.txt")) {
        EXPECT_EQ(TakeBackBefore + "\r\n" + line(300), readFile("copy.txt"))
            << "nothing is written through a link";
    }
}

const char* const Changed = "Cannot take back the score just written to \"Ann.DAT\": the file "
                            "has changed since";

INSTANTIATE_TEST_SUITE_P(
    Cases, HistoryTakeBack,
    ::testing::Values(TakeBackCase{"a record still last comes off with the line end put before it",
                                   [] {}, "", TakeBackBefore},
                      TakeBackCase{"a record another copy has appended after stays",
                                   [] {
                                       ChildProcess other([] {
                                           const Status appended =
                                               appendLine("Ann.DAT", record(200));
                                           return appended.ok() ? std::string()
                                                                : messageOf(appended.error());
                                       });
                                       EXPECT_EQ("", other.finish());
                                   },
                                   Changed, TakeBackBefore + "\r\n" + line(300) + line(200)},
                      TakeBackCase{"a history replaced by another file is left alone",
                                   [] {
                                       writeFile("new.DAT", readFile("Ann.DAT"));
                                       std::filesystem::rename("new.DAT", "Ann.DAT");
                                   },
                                   Changed, TakeBackBefore + "\r\n" + line(300)},
                      TakeBackCase{"a history replaced by a link is not written through",
                                   [] {
                                       std::filesystem::rename("Ann.DAT", "copy.txt");
                                       std::filesystem::create_symlink("copy.txt", "Ann.DAT");
                                   },
                                   Changed, TakeBackBefore + "\r\n" + line(300)},
                      TakeBackCase{"a history removed meanwhile holds nothing to take back",
                                   [] { std::filesystem::remove("Ann.DAT"); }, "", "-"}),
    sentence<TakeBackCase>);

} // namespace
} // namespace tumbo::test
