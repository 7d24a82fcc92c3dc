// SPDX-License-Identifier: GPL-3.0-or-later
// What a rewrite of the roster cut short leaves behind, and another copy of the game starting
// while one writes.
#include "RosterFile.h"
#include "support/ChildProcess.h"
#include "support/FailureMessages.h"
#include "support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace tumbo::test {
namespace {

namespace fs = std::filesystem;

using Names = std::vector<std::string>;

// These tests check that clearing away the leftovers of interrupted roster rewrites deletes what
// it should and nothing else. A leftover is told by its name, by being a plain file and by nobody
// holding a lock on it. The later tests run a child process that rewrites the roster, either
// killed midway or left running while the parent clears up. All paths are relative, so the
// temporary working directory has to exist before the first file is written.
TEST(RosterLeftovers, areRemovedWhenTheyAreTheRewritesOwnAndNobodyHoldsThem)
{
    TempWorkDir dir;
    writeFile(PlayerNameFile, "Zoe\r\n");
    // A leftover's name is the roster's name, a dot and exactly six ASCII letters or digits. The
    // kept names miss that by one rule apiece: too short, too long, a hyphen, two bytes of a
    // non-ASCII letter, other case, or another file's name.
    const char* const removed[] = {"PlayerNm.Dat.a1B2c3", "PlayerNm.Dat.ZZZZZZ"};
    const char* const kept[] = {
        "PlayerNm.Dat.bak",
        "PlayerNm.Dat.a1B2c",
        "PlayerNm.Dat.a1B2c3d",
        "PlayerNm.Dat.a1-2c3",
        "PlayerNm.Dat.a1B2\xC3\xA9",
        "playernm.dat.a1B2c3",
        "Ann.DAT.a1B2c3",
        "PlayerNm.Dat",
    };
    for (const char* name : removed)
        writeFile(name, "Ann\r\n");
    // The roster itself is in the list and already holds Zoe, which is checked at the end, so
    // existing files are not overwritten.
    for (const char* name : kept)
        if (!fs::exists(name))
            writeFile(name, "Ann\r\n");
    // Another copy of the game writing the roster at this moment holds its file.
    writeFile("PlayerNm.Dat.h0ld3n", "Ann\r\n");
    // The name fits the pattern, so the lock alone keeps this file. A flock belongs to the open
    // file description, so it also stands against a second open in the same process.
    const int held = ::open("PlayerNm.Dat.h0ld3n", O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(0, ::flock(held, LOCK_EX));
    // Only plain files are the rewrite's own.
    writeFile("target.txt", "not the game's\n");
    fs::create_symlink("target.txt", "PlayerNm.Dat.L1nk00");
    fs::create_directory("PlayerNm.Dat.D1r000");

    removeRosterLeftovers();
    ::close(held);

    std::set<std::string> expected(std::begin(kept), std::end(kept));
    expected.insert(
        {"PlayerNm.Dat.h0ld3n", "target.txt", "PlayerNm.Dat.L1nk00", "PlayerNm.Dat.D1r000"});
    EXPECT_EQ(expected, filesIn(dir.path()));
    EXPECT_EQ("Zoe\r\n", readFile(PlayerNameFile));
    EXPECT_EQ("not the game's\n", readFile("target.txt"));
}

TEST(RosterLeftovers, areLookedForBesideARosterInAnotherFolder)
{
    TempWorkDir dir;
    fs::create_directory("sub");
    writeFile("sub/PlayerNm.Dat.x1Y2z3", "Ann\r\n");
    writeFile("PlayerNm.Dat.x1Y2z3", "Ann\r\n");
    // The leftover of the same name in the working directory must survive, since the search
    // follows the folder of the path passed in.
    removeRosterLeftovers("sub/PlayerNm.Dat");
    EXPECT_TRUE(filesIn("sub").empty());
    EXPECT_EQ((std::set<std::string>{"PlayerNm.Dat.x1Y2z3", "sub"}), filesIn(dir.path()));
}

const Names Before = {"Zoe", "Ann"};
const Names After = {"Zoe", "Ann", "Bob"};

// Writes the roster over and over, one roster and then the other, until killed.
std::string rewriteForever()
{
    // The function returns on a failed write alone, and its text then reaches the parent through
    // finish(). Round 0 writes After, because the parent has just written Before.
    for (int round = 0;; ++round) {
        const Status written = writeRoster(round % 2 == 0 ? After : Before);
        if (!written.ok())
            return messageOf(written.error());
    }
}

TEST(RosterCopies, aCopyKilledWhileWritingLeavesNothingBehindAfterTheNextStart)
{
    TempWorkDir dir;
    // The wait before the kill grows from 300 microseconds in run 0 to 5,900 in run 8, and run 9
    // starts again at 300.
    for (int run = 0; run < 40; ++run) {
        ASSERT_TRUE(writeRoster(Before).ok());
        ChildProcess copy(rewriteForever);
        ASSERT_TRUE(copy.started());
        // Kills that land at different points of a rewrite.
        std::this_thread::sleep_for(std::chrono::microseconds(300 + 700 * (run % 9)));
        copy.kill();
        EXPECT_EQ("", copy.finish());

        // This has to come after finish(): the lock of the child goes away with its process, and
        // until then its file counts as in use.
        removeRosterLeftovers();

        EXPECT_EQ(std::set<std::string>{PlayerNameFile}, filesIn(dir.path())) << "run " << run;
        const Result<Names> names = readRoster();
        ASSERT_TRUE(names.ok()) << names.error();
        EXPECT_TRUE(names.value() == Before || names.value() == After)
            << "run " << run << ": the roster is one whole roster";
    }
}

TEST(RosterCopies, aCopyStartingWhileAnotherWritesRemovesNoneOfItsFiles)
{
    TempWorkDir dir;
    // The child creates this file after its last round, even when a write failed, so the parent
    // stops polling either way.
    const char* const Finished = "copy finished";
    ChildProcess writer([Finished] {
        std::string failure;
        for (int round = 0; round < 200 && failure.empty(); ++round) {
            const Status written = writeRoster(round % 2 == 0 ? After : Before);
            if (!written.ok())
                failure = messageOf(written.error());
        }
        writeFile(Finished, "");
        return failure;
    });
    ASSERT_TRUE(writer.started());
    // The deadline ends the loop should the child die before it creates its marker file.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!fs::exists(Finished) && std::chrono::steady_clock::now() < deadline)
        removeRosterLeftovers();
    EXPECT_EQ("", writer.finish());
    EXPECT_EQ((std::set<std::string>{PlayerNameFile, Finished}), filesIn(dir.path()));
}

} // namespace
} // namespace tumbo::test
