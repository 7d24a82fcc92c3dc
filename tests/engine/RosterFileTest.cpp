// SPDX-License-Identifier: GPL-3.0-or-later
#include "RosterFile.h"
#include "support/FailureMessages.h"
#include "support/OrdinaryUser.h"
#include "support/SentenceName.h"
#include "support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace tumbo::test {
namespace {

namespace fs = std::filesystem;

using Names = std::vector<std::string>;

// These tests fix how the roster is parsed, formatted, read, counted and rewritten, down to the
// bytes on disk, the file mode and the error texts. Tables of cases feed the parameterised tests,
// and the sentence that opens a case also names its test. Tests that touch the disk run in a
// temporary working directory, because the roster is found by a relative path. A rewrite has to
// succeed completely or leave the directory as it was, so the tests compare the list of files as
// well as the content.
struct ParseCase
{
    const char* what;
    std::string content;
    Names names;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the sentence; without it a
// failure would print the raw bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* out)
{
    *out << c.what;
}

class RosterParsing : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(RosterParsing, takesTheFirstTenCharactersOfEveryLine)
{
    EXPECT_EQ(GetParam().names, parseRoster(GetParam().content));
}

// The limit of ten counts characters, not bytes: four times "Åsa" is 12 characters in 16 bytes,
// and the first ten take 14 bytes. Decoding and dropping the byte order mark come before the cut,
// so "Bartholomew" behind a mark still gives ten letters. The NUL case passes its length of 5,
// since a plain literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Lines, RosterParsing,
    ::testing::Values(
        ParseCase{"an empty file holds no names", "", {}},
        ParseCase{"lines end in CR LF", "Ann\r\nBob\r\n", {"Ann", "Bob"}},
        ParseCase{"lines end in LF", "Ann\nBob\n", {"Ann", "Bob"}},
        ParseCase{"lines end in CR", "Ann\rBob\r", {"Ann", "Bob"}},
        ParseCase{"a last line without an ending counts", "Ann\r\nBob", {"Ann", "Bob"}},
        ParseCase{"a blank line is an empty name", "\r\n", {""}},
        ParseCase{"blank lines keep their place", "Ann\r\n\r\nBob\r\n", {"Ann", "", "Bob"}},
        ParseCase{
            "a line of 14 characters gives its first 10", "Bartholomew Jr\r\n", {"Bartholome"}},
        ParseCase{"letters beyond ASCII count as one character each",
                  "\xC3\x85sa\xC3\x85sa\xC3\x85sa\xC3\x85sa\r\n",
                  {"\xC3\x85sa\xC3\x85sa\xC3\x85sa\xC3\x85"}},
        ParseCase{
            "duplicates are kept in file order", "Ann\r\nBob\r\nAnn\r\n", {"Ann", "Bob", "Ann"}},
        ParseCase{"spaces are part of the name", "  Ann   \r\n", {"  Ann   "}},
        ParseCase{"a Windows-1252 line is read as such before the cut",
                  "Ren\351e Dupont\r\n\212\232\r\n",
                  {"Ren\u00E9e Dupo", "\u0160\u0161"}},
        ParseCase{
            "NUL bytes stay in the name", std::string("A\0n\r\n", 5), {std::string("A\0n", 3)}},
        ParseCase{"a byte order mark is not part of the first name",
                  "\uFEFFBartholomew\r\n",
                  {"Bartholome"}},
        ParseCase{"a line of ten megabytes gives its first 10 characters",
                  "Bartholomew" + std::string(10'000'000, 'x') + "\r\nAnn",
                  {"Bartholome", "Ann"}}),
    sentence<ParseCase>);

// Pairs a list of names with the exact bytes it must become, both in memory and in the file.
struct FormatCase
{
    const char* what;
    Names names;
    std::string content;
};

void PrintTo(const FormatCase& c, std::ostream* out)
{
    *out << c.what;
}

class RosterWriting : public ::testing::TestWithParam<FormatCase>
{
protected:
    // GoogleTest builds a new fixture for each case, so no case sees the files of another.
    TempWorkDir dir;
};

// Both the pure format and the file it ends up in, byte for byte.
TEST_P(RosterWriting, writesEveryNameCutToTenWithCrLf)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(c.content, formatRoster(c.names)) << c.what;

    // The old content is longer than the new in the short cases, so a write that did not replace
    // the whole file would leave a tail behind.
    writeFile(PlayerNameFile, "an older and much longer roster\r\nthat must go\r\n");
    const Status written = writeRoster(c.names);
    ASSERT_TRUE(written.ok()) << written.error();
    EXPECT_EQ(c.content, readFile(PlayerNameFile)) << c.what;
    EXPECT_EQ(std::set<std::string>{PlayerNameFile}, filesIn(dir.path()))
        << "no temporary file is left behind";
}

// A reader drops a U+FEFF at the start of the file, so a first name that begins with one needs an
// extra mark before it or it would lose its own. The second name stands later in the file and
// needs none.
INSTANTIATE_TEST_SUITE_P(
    Names, RosterWriting,
    ::testing::Values(
        FormatCase{"an empty roster writes an empty file", {}, ""},
        FormatCase{"names in list order", {"Zoe", "Ann"}, "Zoe\r\nAnn\r\n"},
        FormatCase{"the same name twice gives two lines", {"Ann", "Ann"}, "Ann\r\nAnn\r\n"},
        FormatCase{"a name of spaces only is written unchanged", {"   "}, "   \r\n"},
        FormatCase{"a 12-character name is cut to 10", {"Christabella"}, "Christabel\r\n"},
        FormatCase{"an empty name keeps its line", {"Ann", "", "Bob"}, "Ann\r\n\r\nBob\r\n"},
        FormatCase{"a first name that begins with U+FEFF goes behind a byte order mark",
                   {"\uFEFFAnn", "\uFEFFBob"},
                   "\uFEFF\uFEFFAnn\r\n\uFEFFBob\r\n"},
        FormatCase{"a cut never splits a letter",
                   {"\xC3\x85sa\xC3\x85sa\xC3\x85sa\xC3\x85sa"},
                   "\xC3\x85sa\xC3\x85sa\xC3\x85sa\xC3\x85\r\n"}),
    sentence<FormatCase>);

TEST(RosterReading, readsBackWhatWasWritten)
{
    // These are names a round trip could easily damage: empty ones, spaces, a leading U+FEFF, an
    // embedded NUL and letters outside ASCII. All are under ten characters, so no cut interferes.
    const Names names[] = {
        {"Ann", "", "   ", "Ren\u00E9e"},
        {"\uFEFFAnn", "Bob"},
        {std::string("A\0n", 3), "\xE2\x82\xAC"},
    };
    for (const Names& written : names) {
        // A new directory per roster keeps the previous file from being mistaken for the one just
        // written.
        TempWorkDir dir;
        ASSERT_TRUE(writeRoster(written).ok());
        const Result<Names> read = readRoster();
        ASSERT_TRUE(read.ok()) << read.error();
        EXPECT_EQ(written, read.value());
    }
}

TEST(RosterReading, aMissingFileIsAnEmptyRoster)
{
    TempWorkDir dir;
    const Result<Names> names = readRoster();
    ASSERT_TRUE(names.ok()) << names.error();
    EXPECT_TRUE(names.value().empty());
    // Counting must agree with reading that a missing file is no error.
    const Result<std::size_t> count = countRosterLines();
    ASSERT_TRUE(count.ok()) << count.error();
    EXPECT_EQ(0u, count.value());
    EXPECT_FALSE(fs::exists(PlayerNameFile)) << "reading creates nothing";
}

TEST(RosterReading, aDeviceOrPipeInTheRostersPlaceReadsAsEmptyAtOnce)
{
    // /dev/zero and /dev/full deliver zero bytes without end, so code that read them to the end
    // would never return.
    for (const char* device : {"/dev/null", "/dev/full", "/dev/zero"}) {
        TempWorkDir dir;
        fs::create_symlink(device, PlayerNameFile);
        const Result<Names> names = readRoster();
        ASSERT_TRUE(names.ok()) << names.error();
        EXPECT_TRUE(names.value().empty()) << device;
    }
    TempWorkDir dir;
    // An ordinary open of a pipe for reading waits for a writer. There is none here, so such an
    // open would hang the test.
    ASSERT_EQ(0, ::mkfifo(PlayerNameFile, 0600));
    const Result<Names> names = readRoster();
    ASSERT_TRUE(names.ok()) << names.error();
    EXPECT_TRUE(names.value().empty());
    // "No such device or address" is the system's answer to a non-blocking open for writing on a
    // pipe without a reader; a blocking open would wait instead.
    const Status written = writeRoster({"Ann"});
    ASSERT_FALSE(written.ok()) << "nobody reads the pipe";
    EXPECT_EQ("Cannot write \"PlayerNm.Dat\": No such device or address",
              messageOf(written.error()));
}

TEST(RosterReading, aWindows1252RosterIsWrittenBackInUtf8)
{
    TempWorkDir dir;
    // The bytes E9 and 80 are not valid UTF-8 where they stand. In Windows-1252 they are é and the
    // euro sign, which take two and three bytes once written back.
    writeFile(PlayerNameFile, "Ren\xE9\r\nAnn\r\n\x80uro\r\n");
    const Result<Names> names = readRoster();
    ASSERT_TRUE(names.ok()) << names.error();
    ASSERT_TRUE(writeRoster(names.value()).ok());
    EXPECT_EQ("Ren\u00E9\r\nAnn\r\n\u20ACuro\r\n", readFile(PlayerNameFile));
}

TEST(RosterReading, countsBlankLinesToo)
{
    // An ending closes a line and does not open another, so CR LF alone is one line and not two.
    // Text after the last ending counts as a line too, as "Ann" shows.
    const struct
    {
        std::string content;
        std::size_t lines;
    } cases[] = {{"", 0}, {"\r\n", 1}, {"\n\n", 2}, {"Ann", 1}, {"Ann\r\nBob\r\n", 2}};
    for (const auto& c : cases) {
        TempWorkDir dir;
        writeFile(PlayerNameFile, c.content);
        const Result<std::size_t> count = countRosterLines();
        ASSERT_TRUE(count.ok()) << count.error();
        EXPECT_EQ(c.lines, count.value()) << '"' << c.content << '"';
    }
}

// A way to make the roster unreadable, with the system's text that must appear in the message.
struct ReadFailureCase
{
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything; they work on
    // the current directory.
    void (*arrange)();
    const char* error;
    // Set where permission bits cause the failure. Root is not bound by them, so the case is
    // skipped there.
    bool needsOrdinaryUser;
};

void PrintTo(const ReadFailureCase& c, std::ostream* out)
{
    *out << c.what;
}

class RosterReadFailure : public ::testing::TestWithParam<ReadFailureCase>
{
protected:
    TempWorkDir dir;
};

// Taking an unreadable roster for an empty one would let the next write replace its names.
TEST_P(RosterReadFailure, isReportedWithTheSystemsText)
{
    const ReadFailureCase& c = GetParam();
    if (c.needsOrdinaryUser && runningAsRoot())
        GTEST_SKIP() << RootIsNotRefused;
    c.arrange();
    const Result<Names> names = readRoster();
    ASSERT_FALSE(names.ok());
    EXPECT_EQ(std::string("Cannot read \"PlayerNm.Dat\": ") + c.error, messageOf(names.error()));
    const Result<std::size_t> count = countRosterLines();
    ASSERT_FALSE(count.ok());
    // Both calls must report the same error, so a caller that only counts lines cannot mistake a
    // failure for an empty roster.
    EXPECT_EQ(names.error(), count.error());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RosterReadFailure,
    ::testing::Values(ReadFailureCase{"a directory stands where the roster should be",
                                      [] { fs::create_directory(PlayerNameFile); },
                                      "Is a directory", false},
                      ReadFailureCase{"the roster is a link that loops",
                                      [] { fs::create_symlink(PlayerNameFile, PlayerNameFile); },
                                      "Too many levels of symbolic links", false},
                      ReadFailureCase{"nobody may read the roster",
                                      [] {
                                          writeFile(PlayerNameFile, "Ann\r\n");
                                          // This replaces the whole mode, leaving the owner write
                                          // permission alone: the file exists but cannot be opened
                                          // for reading.
                                          fs::permissions(PlayerNameFile, fs::perms::owner_write);
                                      },
                                      "Permission denied", true}),
    sentence<ReadFailureCase>);

TEST(RosterReading, holdsAHundredThousandNames)
{
    TempWorkDir dir;
    Names many;
    // The longest name, P100000, has seven characters, so nothing is cut and the list must come
    // back unchanged.
    for (int n = 1; n <= 100'000; ++n)
        many.push_back("P" + std::to_string(n));
    ASSERT_TRUE(writeRoster(many).ok());
    const Result<Names> names = readRoster();
    ASSERT_TRUE(names.ok()) << names.error();
    EXPECT_EQ(many, names.value());
    const Result<std::size_t> count = countRosterLines();
    ASSERT_TRUE(count.ok()) << count.error();
    EXPECT_EQ(100'000u, count.value());
}

const char* const LinkRefused = "it is a symbolic link, and the game writes no file through a link";

// Every way the rewrite can fail leaves the old roster as it was and nothing else behind.
struct FailureCase
{
    const char* what;
    // The directory is passed in because one case changes the mode of the directory itself.
    void (*arrange)(const fs::path& dir);
    const char* error;
    bool needsNonRoot;
};

void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.what;
}

class RosterWriteFailure : public ::testing::TestWithParam<FailureCase>
{
protected:
    TempWorkDir dir;
};

// Records the file list and the old content, attempts a write that must fail, then checks the
// message and that both records still hold.
TEST_P(RosterWriteFailure, keepsTheOldRosterAndReportsTheSystemsText)
{
    const FailureCase& c = GetParam();
    if (c.needsNonRoot && runningAsRoot())
        GTEST_SKIP() << RootIsNotRefused;
    c.arrange(dir.path());
    // Taken after arrange(), so the files the case itself creates are part of the expected state.
    const std::set<std::string> before = filesIn(dir.path());
    // is_regular_file follows links, so for a link to another file this keeps the content of its
    // target. A directory, a device or a dangling link gives an empty string and is not read.
    const std::string oldContent =
        fs::is_regular_file(PlayerNameFile) ? readFile(PlayerNameFile) : std::string();

    const Status written = writeRoster({"Ann", "Bob"});

    ASSERT_FALSE(written.ok()) << c.what;
    EXPECT_EQ(std::string("Cannot write \"PlayerNm.Dat\": ") + c.error, messageOf(written.error()));
    // Gives back the write permission that one case removes; without it the entries of the
    // directory could not be deleted afterwards.
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_EQ(before, filesIn(dir.path())) << c.what;
    if (fs::is_regular_file(PlayerNameFile)) {
        EXPECT_EQ(oldContent, readFile(PlayerNameFile)) << c.what;
    }
}

// The expected texts also fix which check comes first. A link to /dev/full must fail for being a
// link and not for lack of space, and a dangling link must not create its target.
INSTANTIATE_TEST_SUITE_P(
    Cases, RosterWriteFailure,
    ::testing::Values(
        FailureCase{"a directory stands where the roster should be",
                    [](const fs::path&) { fs::create_directory(PlayerNameFile); }, "Is a directory",
                    false},
        FailureCase{"the roster is a link to a full disk",
                    [](const fs::path&) { fs::create_symlink("/dev/full", PlayerNameFile); },
                    LinkRefused, false},
        FailureCase{
            "the roster is a link to nowhere",
            [](const fs::path&) { fs::create_symlink("gone/PlayerNm.Dat", PlayerNameFile); },
            LinkRefused, false},
        FailureCase{"the roster is a link to another file",
                    [](const fs::path&) {
                        writeFile("elsewhere.txt", "kept as it is\n");
                        fs::create_symlink("elsewhere.txt", PlayerNameFile);
                    },
                    LinkRefused, false},
        FailureCase{"the working directory is read-only",
                    [](const fs::path& dir) {
                        // The directory can still be listed and the roster itself stays writable,
                        // so the refusal comes from being unable to create a file beside it.
                        writeFile(PlayerNameFile, "Zoe\r\n");
                        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
                    },
                    "Permission denied", true},
        FailureCase{"the roster itself is read-only",
                    [](const fs::path&) {
                        writeFile(PlayerNameFile, "Zoe\r\n");
                        // Renaming a new file over this one would need write permission on the
                        // directory alone and would succeed, so the rewrite has to respect the
                        // mode of the roster itself.
                        fs::permissions(PlayerNameFile, fs::perms::owner_read);
                    },
                    "Permission denied", true}),
    sentence<FailureCase>);

// A folder received as an archive may hold a roster that is a link to any file of the system.
TEST(RosterThroughALink, isReadAsBeforeButNeverWrittenThrough)
{
    TempWorkDir dir;
    fs::create_directory("shared");
    writeFile("shared/names.txt", "Zoe\r\n");
    fs::create_symlink("shared/names.txt", PlayerNameFile);

    const Result<Names> names = readRoster();
    ASSERT_TRUE(names.ok()) << names.error();
    EXPECT_EQ(Names{"Zoe"}, names.value());

    const Status written = writeRoster({"Zoe", "Ann"});

    ASSERT_FALSE(written.ok());
    EXPECT_EQ(std::string("Cannot write \"PlayerNm.Dat\": ") + LinkRefused,
              messageOf(written.error()));
    // A rename over the path would have turned the link into a plain file. The two listings after
    // this also show that no temporary file stays in either folder.
    EXPECT_TRUE(fs::is_symlink(PlayerNameFile));
    EXPECT_EQ("Zoe\r\n", readFile("shared/names.txt"));
    EXPECT_EQ(std::set<std::string>{"names.txt"}, filesIn("shared"));
    EXPECT_EQ((std::set<std::string>{PlayerNameFile, "shared"}), filesIn(dir.path()));
}

TEST(RosterWriteMode, keepsTheOldFilesPermissionsOrFollowsTheUmask)
{
    // oldMode matters only where an old file exists; the first case has none and leaves it 0.
    const struct
    {
        const char* what;
        bool oldFileExists;
        mode_t oldMode;
        mode_t newMode;
    } cases[] = {
        {"a new roster follows the umask", false, 0, 0644},
        {"a roster others may read stays readable", true, 0644, 0644},
        {"a private roster stays private", true, 0600, 0600},
        {"a group-writable roster stays so", true, 0664, 0664},
    };
    // With mask 022 a file created with 0666 ends up as 0644. The 0664 case would lose its group
    // write bit the same way if the mode were given only at creation, so it proves that the old
    // mode is restored in full.
    const mode_t previousMask = ::umask(022);
    for (const auto& c : cases) {
        TempWorkDir dir;
        if (c.oldFileExists) {
            writeFile(PlayerNameFile, "Zoe\r\n");
            // chmod ignores the umask, so the old file gets exactly the mode of the case.
            ASSERT_EQ(0, ::chmod(PlayerNameFile, c.oldMode));
        }
        ASSERT_TRUE(writeRoster({"Ann"}).ok()) << c.what;
        // The word struct is needed because stat also names a function, and the empty braces zero
        // the fields.
        struct stat written
        {
        };
        ASSERT_EQ(0, ::stat(PlayerNameFile, &written));
        // st_mode also holds the file type, and the mask 07777 keeps the permission bits alone.
        EXPECT_EQ(c.newMode, written.st_mode & 07777) << c.what;
    }
    ::umask(previousMask);
}

TEST(RosterOffer, leavesOutNamesThatCannotNameFiles)
{
    // The refused names are the empty one, the two directory entries "." and "..", and names with
    // a slash, a backslash or a control character. "..." is an ordinary file name. U+0085 is a
    // control character and refused, while U+00A0 lies just past that range and is accepted.
    const struct
    {
        std::string name;
        bool offered;
    } cases[] = {
        {"Ann", true},        {"   ", true},         {"...", true},
        {"\xC3\x85sa", true}, {"", false},           {".", false},
        {"..", false},        {"../Ann", false},     {"a/b", false},
        {"a\\b", false},      {"tab\there", false},  {std::string("nul\0x", 5), false},
        {"del\x7F", false},   {"c1\xC2\x85", false}, {"nbsp\xC2\xA0", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.offered, isOfferableName(c.name)) << '"' << c.name << '"';
}

} // namespace
} // namespace tumbo::test
