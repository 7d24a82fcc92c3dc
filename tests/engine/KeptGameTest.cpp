// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeptGame.h"

#include "support/ChildProcess.h"
#include "support/KeptPlay.h"
#include "support/OrdinaryUser.h"
#include "support/SentenceName.h"

#include "KeptGameCheck.h"
#include "KeptHistory.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tumbo::test {
namespace {

namespace fs = std::filesystem;

KeptGame sampleGame()
{
    KeptGame game;
    game.rules = TestRules;
    // The names must match the players step below, in the same order, or the text is refused as
    // damaged. The second name holds a space and a percent sign, which have to survive a format
    // that separates its words with spaces.
    game.seats = {{"Ann", PlayedBy::person(), 87},
                  {"Jo Ann%", PlayedBy::person(), 0},
                  {"Maven", PlayedBy::computer(ComputerStrength::Best), 132}};
    game.steps = {{{Move::players({"Ann", "Jo Ann%", "Maven"}), {1, 1, 2, 2, 3, 1, 4, 2, 5, 1}}},
                  {{Move::pick(3), {}}},
                  {{Move::roll(), {6, 2}}},
                  {{Move::enter(BoardRow::Flush), {2, 1, 2, 1, 2, 1, 6, 2, 6, 2}}, false}};
    return game;
}

TEST(KeptGameText, readsBackWhatItWrote)
{
    const KeptGame game = sampleGame();
    const ParsedKeptGame parsed = parseKeptGame(keptGameText(game), TestRules);
    ASSERT_TRUE(parsed.game);
    EXPECT_EQ(*parsed.game, game);

    // The ahead line goes after the finished steps, and reading it must fill underWay while
    // leaving the rest of the game equal. The marks include zeros and a negative number, so those
    // values are read back too.
    KeptGame underWay = game;
    underWay.underWay = std::vector<HistoryMark>{{2049, 77, 57}, {0, 0, -1}, {2049, 78, 0}};
    const ParsedKeptGame withAhead =
        parseKeptGame(keptGameText(game) + keptAheadLine(*underWay.underWay), TestRules);
    ASSERT_TRUE(withAhead.game);
    EXPECT_EQ(*withAhead.game, underWay);
}

// One way to change the sample's text and what the parser must then answer. The change gets the
// whole text and returns the text to parse, so a case may also ignore its input and build another.
struct ProblemCase
{
    const char* what;
    std::function<std::string(std::string)> change;
    std::optional<KeptGameProblem> problem; // none: the game is read
    // Lines count from one; zero means the case does not check which line is reported.
    std::size_t line = 0;
};

class KeptGameProblems : public ::testing::TestWithParam<ProblemCase>
{
};

// Each case starts from a fresh, valid text, so the one change it makes is the only reason for the
// parser to refuse it.
TEST_P(KeptGameProblems, saysWhatIsWrong)
{
    const ProblemCase& c = GetParam();
    const std::string text = c.change(keptGameText(sampleGame()));
    const ParsedKeptGame parsed = parseKeptGame(text, TestRules);
    // A case without a problem ends here; the reported line is printed to show where an unexpected
    // refusal happened.
    if (!c.problem) {
        ASSERT_TRUE(parsed.game) << "line " << parsed.line;
        return;
    }
    ASSERT_FALSE(parsed.game);
    EXPECT_EQ(parsed.problem, *c.problem);
    if (c.line != 0) {
        EXPECT_EQ(parsed.line, c.line);
    }
}

// Replaces one byte and keeps the length, so every later line stays where it was. The position
// must lie inside the text.
std::string withByte(std::string text, std::size_t at, char byte)
{
    text[at] = byte;
    return text;
}

std::size_t startOfLine(const std::string& text, std::size_t line)
{
    std::size_t at = 0;
    for (std::size_t i = 1; i < line; ++i)
        at = text.find('\n', at) + 1;
    return at;
}

// The cases draw the line between a torn tail and real damage: an unfinished last line is dropped
// and the game is still read, but a fault in a finished line, or a text that ends before the first
// step, gives no game.
INSTANTIATE_TEST_SUITE_P(
    Files, KeptGameProblems,
    ::testing::Values(
        ProblemCase{"aWholeFileIsAGame", [](std::string t) { return t; }, std::nullopt},
        ProblemCase{"aLastStepCutOffAsItWasWrittenIsNoStep",
                    [](std::string t) { return t + "1234abcd step filed 0 pi"; }, std::nullopt},
        ProblemCase{"aChangedLetterFailsTheCheck",
                    [](std::string t) {
                        // Twenty bytes in is past the check at the front of the line, so the
                        // content changes while its check stays the same.
                        const std::size_t at = startOfLine(t, 7) + 20;
                        // Picking between two letters makes sure the byte really changes, whatever
                        // stood there.
                        return withByte(t, at, t[at] == 'e' ? 'f' : 'e');
                    },
                    KeptGameProblem::Damaged, 7},
        ProblemCase{"aChangedCheckFailsIt",
                    [](std::string t) {
                        // A line starts with its check, so this alters the check and leaves the
                        // content alone.
                        const std::size_t at = startOfLine(t, 3);
                        return withByte(t, at, t[at] == '0' ? '1' : '0');
                    },
                    KeptGameProblem::Damaged, 3},
        ProblemCase{"noFileContentIsCutShort", [](std::string) { return std::string(); },
                    KeptGameProblem::CutShort},
        ProblemCase{"aHeaderAloneIsCutShort",
                    [](std::string t) { return t.substr(0, startOfLine(t, 6)); },
                    KeptGameProblem::CutShort},
        ProblemCase{"theVersionLineAloneIsCutShort",
                    [](std::string t) { return t.substr(0, startOfLine(t, 2)); },
                    KeptGameProblem::CutShort},
        ProblemCase{"anotherVersion",
                    [](std::string t) {
                        // The new first line gets a matching check, so it is refused for its
                        // version and not as damaged.
                        return checkedKeptLine("tumbo kept game 2") + t.substr(startOfLine(t, 2));
                    },
                    KeptGameProblem::OtherVersion},
        ProblemCase{"otherRules",
                    [](std::string) {
                        KeptGame game = sampleGame();
                        // The text is written anew from the changed game, so every check matches
                        // and only the rules number differs.
                        game.rules = TestRules + 1;
                        return keptGameText(game);
                    },
                    KeptGameProblem::OtherRules},
        ProblemCase{"aGameThatDoesNotBeginWithItsPlayers",
                    [](std::string) {
                        KeptGame game = sampleGame();
                        game.steps.erase(game.steps.begin());
                        return keptGameText(game);
                    },
                    KeptGameProblem::Damaged, 6},
        ProblemCase{"playersOtherThanTheSeats",
                    [](std::string) {
                        KeptGame game = sampleGame();
                        game.seats[1].name = "Bob";
                        return keptGameText(game);
                    },
                    KeptGameProblem::Damaged, 6},
        ProblemCase{"aLineBrokenInTwo",
                    [](std::string t) {
                        const std::size_t at = startOfLine(t, 7) + 15;
                        return t.substr(0, at) + "\n" + t.substr(at);
                    },
                    KeptGameProblem::Damaged, 7}),
    sentence<ProblemCase>);

// --- the file as the game keeps it, move by move ---

std::optional<KeptMoment> rebuiltMoment(const KeptGameFile& file)
{
    const FoundKeptGame found = findKeptGame(file, TestRules);
    if (!found.game)
        return std::nullopt;
    // The table is built on these dice, so they are declared first and outlive it. The same object
    // goes to rebuildKept, which replays the kept game through it.
    RecordedDice dice;
    KeptTable table(dice);
    if (rebuildKept(table.game, dice, *found.game))
        return std::nullopt;
    return keptMomentOf(table.game);
}

class KeptWhilePlaying : public ::testing::TestWithParam<unsigned>
{
protected:
    // Being a fixture member, the folder exists before the test body starts and outlasts the
    // keeper and file made in it.
    TempWorkDir dir;
};

// After every move, the file rebuilds the game exactly as it stands, or is gone when no game
// runs: through picks made twice, DOUBLE taken back, refused moves, histories that take no
// records, abandons, new players and games over.
TEST_P(KeptWhilePlaying, theFileRebuildsTheGameAsItStandsAfterEveryMove)
{
    ClockSeededRandom random(GetParam());
    KeptTable table(random);
    KeptGameFile file;
    ASSERT_TRUE(file.own());
    // The keeper is attached before the first move, so no move of any game goes by without it.
    GameKeeper keeper(table.game, file, [] { return TestRules; });
    CarelessPlayer player(GetParam());
    int games = 0;
    for (int move = 0; move < 1200; ++move) {
        player.maybeBlockHistory(table.game);
        const MoveOutcome outcome = table.game.take(player.next(table.game));
        games += outcome.gameStarted ? 1 : 0;
        // With no game running there is nothing to rebuild, so the file's absence is the whole
        // check for this move.
        if (!keptGameRunning(table.game)) {
            ASSERT_FALSE(fs::exists(KeptGameFileName)) << "after move " << move;
            continue;
        }
        const std::optional<KeptMoment> rebuilt = rebuiltMoment(file);
        ASSERT_TRUE(rebuilt) << "after move " << move;
        const KeptMoment now = keptMomentOf(table.game);
        // The parts are compared one by one, so a failure names the part that differs and the move
        // after which it did.
        ASSERT_EQ(rebuilt->position, now.position) << "after move " << move;
        ASSERT_EQ(rebuilt->board, now.board) << "after move " << move;
        ASSERT_EQ(rebuilt->playArea, now.playArea) << "after move " << move;
        ASSERT_EQ(rebuilt->waiting.has_value(), now.waiting.has_value()) << "after move " << move;
        ASSERT_EQ(rebuilt->waiting, now.waiting) << "after move " << move;
        ASSERT_EQ(rebuilt->histories, now.histories) << "after move " << move;
    }
    // Guards the test itself: a run that never got to a second game would not show that one game's
    // file gives way to the next.
    EXPECT_GE(games, 2);
}

INSTANTIATE_TEST_SUITE_P(Seeds, KeptWhilePlaying, ::testing::Values(7u, 2027u));

// A plain TEST does not use the fixture of the same name, so it makes its own folder.
TEST(KeptWhilePlaying, movesThatChangeNothingDoNotGrowTheFile)
{
    TempWorkDir dir;
    ClockSeededRandom random(5);
    KeptTable table(random);
    KeptGameFile file;
    GameKeeper keeper(table.game, file, [] { return TestRules; });
    table.game.take(Move::players({"Ann", "Bob"}));
    table.game.take(Move::pick(2));
    const std::string once = readFile(KeptGameFileName);
    // Each round takes the same four moves, with DOUBLE given twice, so 200 moves must leave the
    // file byte for byte as it was after the first pick.
    for (int i = 0; i < 50; ++i) {
        table.game.take(Move::pick(2));
        table.game.take(Move::doubler());
        table.game.take(Move::doubler());
        table.game.take(Move::unpick(2));
    }
    EXPECT_EQ(readFile(KeptGameFileName), once);
    // The counter-check: a roll does make the file longer, so the sameness above is not that of a
    // keeper that has stopped writing.
    table.game.take(Move::roll());
    EXPECT_GT(readFile(KeptGameFileName).size(), once.size());
}

// A column whose record cannot go on file is tried again with every Roll Dice: the tries in
// vain leave the file as it was.
TEST(KeptWhilePlaying, recordsTriedAgainInVainDoNotGrowTheFile)
{
    TempWorkDir dir;
    ClockSeededRandom random(8);
    KeptTable table(random);
    KeptGameFile file;
    GameKeeper keeper(table.game, file, [] { return TestRules; });
    writeFile("elsewhere", "");
    // A link under the name of Ann's record file keeps the record from being filed. It has to
    // stand before she completes a column.
    fs::create_symlink("elsewhere", "Ann.DAT");
    table.game.take(Move::players({"Ann"}));
    // Fills the first row still open, again and again, until a record is left waiting.
    while (!table.game.waitingRecord())
        table.game.take(Move::enter(enterableRows(table.game.seatPosition(1)).front()));
    // One roll is taken before the snapshot, so whatever the first try adds is not counted against
    // the twenty that follow.
    table.game.take(Move::roll());
    const std::string once = readFile(KeptGameFileName);
    for (int i = 0; i < 20; ++i)
        table.game.take(Move::roll());
    EXPECT_EQ(readFile(KeptGameFileName), once);
    // Nothing may have been written through the link either.
    EXPECT_EQ(readFile("elsewhere"), "");
}

// --- files the start finds ---

struct HostileCase
{
    const char* what;
    std::function<void()> make; // makes Tumbo.game, and whatever else the case needs
    FoundKeptGame::Trouble trouble;
    // Set only where the file could not be read at all; without it the kind of failure is not
    // checked.
    std::optional<FailureKind> failure;
};

// Puts the step third, after the players and the pick and before the roll. The text is written
// with matching checks, so it parses well and only the replay can refuse it.
void writeGameWithStep(const KeptStep& step)
{
    KeptGame game = sampleGame();
    game.steps.insert(game.steps.begin() + 2, step);
    writeFile(KeptGameFileName, keptGameText(game));
}

class HostileKeptFiles : public ::testing::TestWithParam<HostileCase>
{
protected:
    TempWorkDir dir;
};

// Whatever stands under the name, the start says what is wrong, moves it aside without
// opening it for anything but a read of a regular file, and the game starts.
TEST_P(HostileKeptFiles, areNeverHalfBelievedAndAreMovedAside)
{
    const HostileCase& c = GetParam();
    // Takes the first name for files moved aside, so the game must go to the next one, ".bad.2",
    // without overwriting this.
    writeFile("Tumbo.game.bad", "an earlier one");
    c.make();
    // symlink_status looks at a link itself and not at its target, so the type compared later
    // shows that the very same thing was moved.
    const auto before = fs::symlink_status(KeptGameFileName).type();
    KeptGameFile file;
    ASSERT_TRUE(file.own());
    const FoundKeptGame found = findKeptGame(file, TestRules);
    EXPECT_EQ(found.trouble, c.trouble);
    EXPECT_FALSE(found.game);
    if (c.failure) {
        EXPECT_EQ(found.failure.kind, *c.failure);
    }
    const Result<std::string> aside = file.moveAside();
    ASSERT_TRUE(aside.ok()) << aside.error().systemText;
    EXPECT_EQ(aside.value(), "Tumbo.game.bad.2");
    EXPECT_EQ(fs::symlink_status("Tumbo.game.bad.2").type(), before);
    EXPECT_EQ(readFile("Tumbo.game.bad"), "an earlier one");
    // A plain exists would follow a link and call a dangling one absent; this asks about the name
    // itself.
    EXPECT_FALSE(fs::exists(fs::symlink_status(KeptGameFileName)));
    EXPECT_EQ(readFile("private"), "untouched");
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileKeptFiles,
    ::testing::Values(HostileCase{"aDamagedLine",
                                  [] {
                                      std::string text = keptGameText(sampleGame());
                                      // Flips one bit in the last step's line but keeps its
                                      // newline. The line is therefore finished and damaged, not a
                                      // torn tail that could be dropped.
                                      text[text.size() - 5] ^= 1;
                                      writeFile(KeptGameFileName, text);
                                      writeFile("private", "untouched");
                                  },
                                  FoundKeptGame::Trouble::Damaged, std::nullopt},
                      HostileCase{"aFileCutShort",
                                  [] {
                                      // Forty bytes end inside the header, before any step.
                                      writeFile(KeptGameFileName,
                                                keptGameText(sampleGame()).substr(0, 40));
                                      writeFile("private", "untouched");
                                  },
                                  FoundKeptGame::Trouble::CutShort, std::nullopt},
                      HostileCase{"otherRules",
                                  [] {
                                      KeptGame game = sampleGame();
                                      game.rules = 1;
                                      writeFile(KeptGameFileName, keptGameText(game));
                                      writeFile("private", "untouched");
                                  },
                                  FoundKeptGame::Trouble::OtherRules, std::nullopt},
                      HostileCase{"anIllegalMoveInTheMiddle",
                                  [] {
                                      // Flush entered twice by the first seat is refused by the
                                      // rules.
                                      writeGameWithStep({{Move::enter(BoardRow::Flush), {}}});
                                      writeFile("private", "untouched");
                                  },
                                  FoundKeptGame::Trouble::Refused, std::nullopt},
                      HostileCase{"aRollThatDrewOtherDice",
                                  [] {
                                      // The sample's roll records two numbers and this one four.
                                      // The line and its check are in order, so the difference
                                      // shows only when the roll is replayed.
                                      writeGameWithStep({{Move::roll(), {6, 2, 6, 2}}});
                                      writeFile("private", "untouched");
                                  },
                                  FoundKeptGame::Trouble::Refused, std::nullopt},
                      HostileCase{"aFifo",
                                  [] {
                                      // Opening a FIFO for reading normally waits for a writer.
                                      // None ever comes here, so a careless open would hang the
                                      // test.
                                      ASSERT_EQ(::mkfifo(KeptGameFileName, 0600), 0);
                                      writeFile("private", "untouched");
                                  },
                                  FoundKeptGame::Trouble::Unreadable, FailureKind::NotARegularFile},
                      HostileCase{"aLink",
                                  [] {
                                      writeFile("private", "untouched");
                                      // The target is a regular file, yet the answer must be
                                      // NotARegularFile: the link is judged, not what it leads to.
                                      fs::create_symlink("private", KeptGameFileName);
                                  },
                                  FoundKeptGame::Trouble::Unreadable, FailureKind::NotARegularFile},
                      HostileCase{"aFolder",
                                  [] {
                                      fs::create_directory(KeptGameFileName);
                                      writeFile("private", "untouched");
                                  },
                                  FoundKeptGame::Trouble::Unreadable, FailureKind::NotARegularFile},
                      HostileCase{"aHugeSparseFile",
                                  [] {
                                      const int fd =
                                          ::open(KeptGameFileName, O_WRONLY | O_CREAT, 0600);
                                      ASSERT_GE(fd, 0);
                                      // Sets the length to 2^40 bytes, one tebibyte, without
                                      // writing any data. Reading it whole would exhaust memory,
                                      // so its size has to stop the read. The off_t keeps the
                                      // shift from overflowing an int.
                                      ASSERT_EQ(::ftruncate(fd, off_t{1} << 40), 0);
                                      ::close(fd);
                                      writeFile("private", "untouched");
                                  },
                                  FoundKeptGame::Trouble::Unreadable, FailureKind::TooLarge}),
    sentence<HostileCase>);

// Root may write in spite of the folder's permissions, so the refusal cannot be brought about
// there and the test is skipped.
TEST(HostileKeptFiles, inAFolderNoOneMayWriteStayWhereTheyAre)
{
    if (runningAsRoot())
        GTEST_SKIP() << RootIsNotRefused;
    TempWorkDir dir;
    writeFile(KeptGameFileName, "damaged");
    // Without write permission no name in the folder can be added, removed or renamed, but files
    // in it can still be opened and read.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    KeptGameFile file;
    ASSERT_TRUE(file.own());
    // The content has no newline, so it holds no finished line and counts as cut short, not as
    // damaged.
    EXPECT_EQ(findKeptGame(file, TestRules).trouble, FoundKeptGame::Trouble::CutShort);
    const Result<std::string> aside = file.moveAside();
    ASSERT_FALSE(aside.ok());
    EXPECT_EQ(aside.error().kind, FailureKind::CannotWrite);
    EXPECT_FALSE(aside.error().systemText.empty());
    // Gives the write permission back so that the temporary folder can be cleared away.
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_EQ(readFile(KeptGameFileName), "damaged");
    // The failed move must not leave a second name or a helper file behind.
    EXPECT_EQ(filesIn(dir.path()), std::set<std::string>{KeptGameFileName});
}

// --- two copies in one folder ---

TEST(KeptGameCopies, aSecondCopyNeitherOwnsNorTouchesTheFirstOnesGame)
{
    TempWorkDir dir;
    {
        ClockSeededRandom random(3);
        KeptTable table(random);
        KeptGameFile file;
        ASSERT_TRUE(file.own());
        GameKeeper keeper(table.game, file, [] { return TestRules; });
        table.game.take(Move::players({"Ann", "Bob"}));
        const std::string kept = readFile(KeptGameFileName);

        ChildProcess second([] {
            KeptGameFile theirs;
            if (theirs.own())
                return std::string("the second copy owns the folder's game");
            ClockSeededRandom other(4);
            KeptTable own(other);
            GameKeeper keeping(own.game, theirs, [] { return TestRules; });
            // A copy that does not own the game plays on without keeping. Its new players, roll
            // and abandoned game would otherwise replace or remove the first copy's file.
            keeping.setKeeping(false);
            own.game.take(Move::players({"Cy"}));
            own.game.take(Move::roll());
            own.game.take(Move::newGame(true));
            return std::string();
        });
        EXPECT_EQ(second.finish(), "");
        EXPECT_EQ(readFile(KeptGameFileName), kept);
    }
    // Once the first copy has ended, the next one owns the folder's game.
    ChildProcess next([] {
        KeptGameFile theirs;
        return theirs.own() ? std::string() : std::string("the folder is still held");
    });
    EXPECT_EQ(next.finish(), "");
}

} // namespace
} // namespace tumbo::test
