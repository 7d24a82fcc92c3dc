// SPDX-License-Identifier: GPL-3.0-or-later
// Small files read whole and replaced whole, for files that are only ever regular ones: what
// stands in their place is neither waited on, read without bound nor written into.
#include "FileReplacement.h"
#include "TextFile.h"
#include "support/FailureMessages.h"
#include "support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <thread>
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

// The umask as the system reports it, read without changing it; -1 where it does not say.
int umaskSeen()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("Umask:", 0) == 0)
            return std::stoi(line.substr(6), nullptr, 8);
    }
    return -1;
}

// The coach's table is written on a thread of its own while the window's thread makes history
// files: a umask set to 0 for a moment would make those files writable by everyone.
TEST(NewFiles, takeTheUmasksModeWithoutAnyThreadSeeingTheUmaskChange)
{
    if (umaskSeen() < 0)
        GTEST_SKIP() << "the system does not report a process's umask";
    TempWorkDir dir;
    const mode_t previous = ::umask(027);
    std::atomic<bool> writing{true};
    std::atomic<int> otherMasks{0};
    std::thread watcher([&] {
        while (writing) {
            if (umaskSeen() != 027)
                ++otherMasks;
        }
    });
    bool modesRight = true;
    for (int i = 0; i < 300 && modesRight; ++i) {
        std::string temporary;
        const int fd = makeHeldTemporary("new.txt", temporary);
        ASSERT_GE(fd, 0) << std::strerror(errno);
        struct stat made
        {
        };
        modesRight = ::fstat(fd, &made) == 0 && (made.st_mode & 07777) == 0640;
        ::close(fd);
        ::unlink(temporary.c_str());
        ASSERT_TRUE(replaceRegularFileWhole("made.txt", "x").ok());
        modesRight = modesRight && ::stat("made.txt", &made) == 0 && (made.st_mode & 07777) == 0640;
        ::unlink("made.txt");
    }
    writing = false;
    watcher.join();
    ::umask(previous);
    EXPECT_TRUE(modesRight);
    EXPECT_EQ(0, otherMasks.load());
}

} // namespace
} // namespace tumbo::test
