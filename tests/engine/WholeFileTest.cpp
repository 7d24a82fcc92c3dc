// SPDX-License-Identifier: GPL-3.0-or-later
// Small files read whole and replaced whole, for files that are only ever regular ones: what
// stands in their place is neither waited on, read without bound nor written into.
#include "FileReplacement.h"
#include "TextFile.h"
#include "support/FailureMessages.h"
#include "support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace tumbo::test {
namespace {

constexpr std::size_t Bound = 16;

struct SmallFileCase
{
    const char* name;
    std::function<void(const char* file)> prepare;
    const char* outcome; // the content, "-" for no file, or the failure's message
};

void PrintTo(const SmallFileCase& c, std::ostream* os)
{
    *os << c.name;
}

const SmallFileCase smallFileCases[] = {
    {"no_file", [](const char*) {}, "-"},
    {"empty", [](const char* file) { writeFile(file, ""); }, ""},
    {"as_large_as_allowed", [](const char* file) { writeFile(file, "0123456789abcdef"); },
     "0123456789abcdef"},
    {"one_byte_too_large", [](const char* file) { writeFile(file, "0123456789abcdefg"); },
     "Cannot read \"small.txt\": it is larger than such a file can be"},
    {"a_link_is_read_through",
     [](const char* file) {
         writeFile("elsewhere.txt", "over there");
         std::filesystem::create_symlink("elsewhere.txt", file);
     },
     "over there"},
    {"a_pipe_is_not_waited_on", [](const char* file) { ASSERT_EQ(0, ::mkfifo(file, 0600)); },
     "Cannot use \"small.txt\": it is not a regular file"},
    {"a_folder", [](const char* file) { std::filesystem::create_directory(file); },
     "Cannot use \"small.txt\": it is not a regular file"},
};

class SmallFiles : public ::testing::TestWithParam<SmallFileCase>
{
protected:
    TempWorkDir m_dir;
};

TEST_P(SmallFiles, areReadWholeOnlyFromARegularFileWithinTheBound)
{
    GetParam().prepare("small.txt");
    const Result<std::optional<std::string>> read = readSmallFileIfPresent("small.txt", Bound);
    const std::string outcome = !read.ok()      ? messageOf(read.error())
                                : !read.value() ? std::string("-")
                                                : *read.value();
    EXPECT_EQ(GetParam().outcome, outcome);
}

INSTANTIATE_TEST_SUITE_P(Cases, SmallFiles, ::testing::ValuesIn(smallFileCases),
                         [](const ::testing::TestParamInfo<SmallFileCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(RegularFileReplacement, replacesAFileOrMakesOne)
{
    TempWorkDir dir;
    ASSERT_TRUE(replaceRegularFileWhole("made.txt", "new").ok());
    writeFile("old.txt", "old");
    ASSERT_TRUE(replaceRegularFileWhole("old.txt", "new").ok());
    EXPECT_EQ("new", readFile("made.txt"));
    EXPECT_EQ("new", readFile("old.txt"));
    EXPECT_EQ((std::set<std::string>{"made.txt", "old.txt"}), filesIn(dir.path()));
}

TEST(RegularFileReplacement, writesNothingIntoAPipeThatHasAReader)
{
    TempWorkDir dir;
    ASSERT_EQ(0, ::mkfifo("piped.txt", 0600));
    const int reader = ::open("piped.txt", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);

    const Status replaced = replaceRegularFileWhole("piped.txt", "into the pipe");

    char byte = 0;
    const ssize_t got = ::read(reader, &byte, 1);
    ::close(reader);
    ASSERT_FALSE(replaced.ok());
    EXPECT_EQ("Cannot use \"piped.txt\": it is not a regular file", messageOf(replaced.error()));
    EXPECT_LE(got, 0) << "the content went into the pipe";
    EXPECT_EQ(std::set<std::string>{"piped.txt"}, filesIn(dir.path()));
}

TEST(ReplacementLeftovers, areRemovedForEveryFileTheCallerOwns)
{
    TempWorkDir dir;
    for (const char* name :
         {"a.jpg.a1B2c3", "b.jpg.ZZZZZZ", "a.png.a1B2c3", "a.jpg.a1-2c3", ".a1B2c3"})
        writeFile(name, "x");
    removeReplacementLeftoversIn(".", [](std::string_view file) { return file.ends_with(".jpg"); });
    EXPECT_EQ((std::set<std::string>{"a.png.a1B2c3", "a.jpg.a1-2c3", ".a1B2c3"}),
              filesIn(dir.path()));
}

} // namespace
} // namespace tumbo::test
