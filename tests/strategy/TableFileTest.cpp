// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableFile.h"
#include "Checksum.h"
#include "TableSources.h"
#include "ValueLimits.h"

#include "support/SharedModel.h"

#include "support/ChildProcess.h"
#include "support/OrdinaryUser.h"
#include "support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <limits>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tumbo::test {
namespace {

using strategy::TableProblem;
using strategy::ValueTable;

// Values like the real ones: a few hundred points, apart by fractions within a group, and no
// more than the rest of the game can score.
std::vector<double> sampleValues()
{
    const strategy::StateSpace& space = sharedModel().space();
    const strategy::ValueLimits limits(sharedModel());
    std::vector<double> values(space.stateCount());
    for (int group = 0; group < strategy::StateSpace::GroupCount; ++group) {
        const double most = limits.of(group).most;
        for (int lane = 0; lane < space.laneCount(group); ++lane) {
            const std::size_t i = space.offset(group) + static_cast<std::size_t>(lane);
            values[i] = std::min(most, 150 + static_cast<double>(i % 97) * 0.37 +
                                           static_cast<double>(i % 5) / 3);
        }
    }
    return values;
}

const ValueTable& sampleTable()
{
    static const ValueTable table = ValueTable::fromValues(sharedModel().space(), sampleValues());
    return table;
}

std::uint64_t rules()
{
    return sharedModel().rulesFingerprint();
}

strategy::TableLoad parse(std::string content)
{
    return strategy::parseTableFile(std::move(content), sharedModel());
}

TEST(TableFile, givesBackEveryValueWithinHalfAStep)
{
    const strategy::TableLoad load = parse(strategy::formatTableFile(sampleTable(), rules()));
    ASSERT_TRUE(load.table);
    const std::vector<double> values = sampleValues();
    const strategy::StateSpace& space = sharedModel().space();
    for (int group = 0; group < strategy::StateSpace::GroupCount; group += 7) {
        for (int lane = 0; lane < space.laneCount(group); ++lane) {
            const std::size_t index = space.offset(group) + static_cast<std::size_t>(lane);
            ASSERT_NEAR(values[index], load.table->value(group, index), ValueTable::Step / 2);
        }
    }
}

constexpr std::size_t HeaderSize = strategy::TableHeaderSize;

// The checksum made anew after a change: the file is what someone wrote on purpose.
void sealed(std::string& content)
{
    const std::uint64_t sum = strategy::checksumOf(std::string_view(content).substr(HeaderSize));
    for (std::size_t i = 0; i < sizeof sum; ++i)
        content[40 + i] = static_cast<char>(sum >> (8 * i) & 0xff);
}

// The least value of a group, as a float, followed by the seal.
void setBase(std::string& content, const strategy::GroupKey& key, float base)
{
    std::memcpy(content.data() + HeaderSize +
                    static_cast<std::size_t>(strategy::StateSpace::groupId(key)) * sizeof base,
                &base, sizeof base);
    sealed(content);
}

// How far one position lies above its group's least value, at the most the file can say.
void setHighestOffset(std::string& content, const strategy::GroupKey& key)
{
    const strategy::StateSpace& space = sharedModel().space();
    const std::size_t at =
        HeaderSize + strategy::StateSpace::GroupCount * sizeof(float) +
        space.offset(strategy::StateSpace::groupId(key)) * ValueTable::OffsetBytes;
    content.replace(at, ValueTable::OffsetBytes, ValueTable::OffsetBytes, '\xff');
    sealed(content);
}

const strategy::GroupKey EmptyColumn{};
// Every row used, the Tumbo cell scored and the dumpers spent: nothing more to come.
const strategy::GroupKey FullColumn{strategy::FullUpperMask, true, strategy::LowerMaskCount - 1,
                                    strategy::TumboState::Scored, 0};

struct DamageCase
{
    const char* name;
    std::function<void(std::string&)> damage;
    TableProblem problem;
};

void PrintTo(const DamageCase& c, std::ostream* os)
{
    *os << c.name;
}

class DamagedTable : public ::testing::TestWithParam<DamageCase>
{
};

TEST_P(DamagedTable, isNeverUsed)
{
    std::string content = strategy::formatTableFile(sampleTable(), rules());
    GetParam().damage(content);
    const strategy::TableLoad load = parse(content);
    EXPECT_FALSE(load.table);
    EXPECT_EQ(GetParam().problem, load.problem);
}

const DamageCase damages[] = {
    {"empty_file", [](std::string& c) { c.clear(); }, TableProblem::NotATable},
    {"a_text_file", [](std::string& c) { c = "Ann\r\nBob\r\n" + c.substr(0, 60); },
     TableProblem::NotATable},
    {"newer_format", [](std::string& c) { c[8] = 2; }, TableProblem::OtherFormat},
    {"made_for_other_rules", [](std::string& c) { c[16] ^= 1; }, TableProblem::OtherRules},
    {"cut_short", [](std::string& c) { c.resize(c.size() - 1000); }, TableProblem::Damaged},
    {"one_byte_longer", [](std::string& c) { c.push_back('\0'); }, TableProblem::Damaged},
    {"one_bit_changed_in_a_value", [](std::string& c) { c[c.size() / 2] ^= 0x10; },
     TableProblem::Damaged},
    {"one_bit_changed_in_a_base", [](std::string& c) { c[100] ^= 0x01; }, TableProblem::Damaged},
    {"a_header_checksum_changed", [](std::string& c) { c[40] ^= 0x01; }, TableProblem::Damaged},
    {"the_header_giving_another_table_size",
     [](std::string& c) {
         c[32] ^= 0x01;
         sealed(c);
     },
     TableProblem::Damaged},
    // Values changed with the checksum made anew: nothing any game can expect.
    {"a_value_that_is_not_a_number",
     [](std::string& c) { setBase(c, EmptyColumn, std::numeric_limits<float>::quiet_NaN()); },
     TableProblem::Damaged},
    {"an_endless_value",
     [](std::string& c) { setBase(c, EmptyColumn, std::numeric_limits<float>::infinity()); },
     TableProblem::Damaged},
    {"the_highest_float",
     [](std::string& c) { setBase(c, EmptyColumn, std::numeric_limits<float>::max()); },
     TableProblem::Damaged},
    {"a_new_game_expecting_more_than_every_row_at_its_best",
     [](std::string& c) {
         setBase(c, EmptyColumn,
                 static_cast<float>(strategy::ValueLimits(sharedModel())
                                        .of(strategy::StateSpace::groupId(EmptyColumn))
                                        .most +
                                    1));
     },
     TableProblem::Damaged},
    {"a_rest_of_the_game_losing_points", [](std::string& c) { setBase(c, EmptyColumn, -1); },
     TableProblem::Damaged},
    {"a_finished_column_expecting_more", [](std::string& c) { setBase(c, FullColumn, 0.5f); },
     TableProblem::Damaged},
    {"a_finished_column_with_a_position_far_above_its_group",
     [](std::string& c) { setHighestOffset(c, FullColumn); }, TableProblem::Damaged},
};
INSTANTIATE_TEST_SUITE_P(Strategy, DamagedTable, ::testing::ValuesIn(damages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TableFile, acceptsEveryValueThatAGameCanHave)
{
    const strategy::StateSpace& space = sharedModel().space();
    const strategy::ValueLimits limits(sharedModel());
    std::vector<double> values(space.stateCount());
    for (int group = 0; group < strategy::StateSpace::GroupCount; ++group) {
        const strategy::ValueLimits::Range range = limits.of(group);
        // A group's values lie within what its offsets can say.
        const double low = std::max(range.least, range.most - 200);
        for (int lane = 0; lane < space.laneCount(group); ++lane)
            values[space.offset(group) + static_cast<std::size_t>(lane)] =
                lane % 2 == 0 ? range.most : low;
    }
    const ValueTable table = ValueTable::fromValues(space, values);
    EXPECT_TRUE(parse(strategy::formatTableFile(table, rules())).table);
}

// A file made to look like a table stands for what a hostile or broken cache folder holds.
struct HostileFileCase
{
    const char* name;
    std::function<bool()> make; // makes coach.table; false when the system cannot
    TableProblem problem;
};

void PrintTo(const HostileFileCase& c, std::ostream* os)
{
    *os << c.name;
}

class HostileTableFile : public ::testing::TestWithParam<HostileFileCase>
{
};

// A good table's header followed by size bytes, most of them never written (a sparse file).
bool headerThenSize(std::uint64_t size)
{
    writeFile("coach.table",
              strategy::formatTableFile(sampleTable(), rules()).substr(0, HeaderSize));
    return ::truncate("coach.table", static_cast<off_t>(size)) == 0;
}

TEST_P(HostileTableFile, isRefusedWithoutReadingIt)
{
    TempWorkDir dir;
    if (!GetParam().make())
        GTEST_SKIP() << "this file system cannot make the file: " << std::strerror(errno);
    const strategy::TableLoad load = strategy::readTableFile("coach.table", sharedModel());
    EXPECT_FALSE(load.table);
    EXPECT_EQ(GetParam().problem, load.problem);
}

const HostileFileCase hostileFiles[] = {
    {"thirty_gigabytes_behind_a_good_header", [] { return headerThenSize(30ull << 30); },
     TableProblem::Damaged},
    {"two_gigabytes_behind_a_good_header", [] { return headerThenSize(2ull << 30); },
     TableProblem::Damaged},
    {"a_good_header_alone", [] { return headerThenSize(HeaderSize); }, TableProblem::Damaged},
    {"a_good_table_one_byte_short",
     [] {
         writeFile("coach.table", strategy::formatTableFile(sampleTable(), rules()));
         return ::truncate("coach.table",
                           static_cast<off_t>(
                               HeaderSize + ValueTable::byteCount(sharedModel().space()) - 1)) == 0;
     },
     TableProblem::Damaged},
    {"a_pipe_nobody_writes", [] { return ::mkfifo("coach.table", 0600) == 0; },
     TableProblem::NotATable},
    {"half_a_header",
     [] {
         writeFile("coach.table", strategy::formatTableFile(sampleTable(), rules()).substr(0, 20));
         return true;
     },
     TableProblem::NotATable},
};
INSTANTIATE_TEST_SUITE_P(Strategy, HostileTableFile, ::testing::ValuesIn(hostileFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TableFile, aMissingFileOrAFolderInItsPlaceGivesNoTable)
{
    TempWorkDir dir;
    EXPECT_EQ(TableProblem::Missing, strategy::readTableFile("coach.table", sharedModel()).problem);
    std::filesystem::create_directory("coach.table");
    const strategy::TableLoad folder = strategy::readTableFile("coach.table", sharedModel());
    EXPECT_FALSE(folder.table);
    EXPECT_EQ(TableProblem::Unreadable, folder.problem);
}

TEST(TableFile, isWrittenWholeIntoFoldersMadeForTheUserAlone)
{
    TempWorkDir dir;
    const std::string path = (dir.path() / "cache/tumbo/coach.table").string();
    ASSERT_TRUE(strategy::writeTableFile(path, sampleTable(), rules()).ok());
    EXPECT_TRUE(strategy::readTableFile(path, sharedModel()).table);
    struct stat folder
    {
    };
    ASSERT_EQ(0, ::stat((dir.path() / "cache/tumbo").c_str(), &folder));
    EXPECT_EQ(0700u, folder.st_mode & 0777u);
    // Nothing of the writing is left beside it.
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(dir.path() / "cache/tumbo"),
                               std::filesystem::directory_iterator()));
}

TEST(TableFile, replacesALinkInItsPlaceInsteadOfWritingThroughIt)
{
    TempWorkDir dir;
    writeFile("elsewhere", "someone else's file");
    std::filesystem::create_symlink(dir.path() / "elsewhere", dir.path() / "coach.table");
    ASSERT_TRUE(
        strategy::writeTableFile((dir.path() / "coach.table").string(), sampleTable(), rules())
            .ok());
    EXPECT_EQ("someone else's file", readFile("elsewhere"));
    EXPECT_FALSE(std::filesystem::is_symlink(dir.path() / "coach.table"));
}

TEST(TableFile, aFailedWriteLeavesTheOldFileAndSaysSo)
{
    if (runningAsRoot())
        GTEST_SKIP() << RootIsNotRefused;
    TempWorkDir dir;
    const std::string path = (dir.path() / "coach.table").string();
    writeFile(path, "old");
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read |
                                                 std::filesystem::perms::owner_exec);
    EXPECT_FALSE(strategy::writeTableFile(path, sampleTable(), rules()).ok());
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ("old", readFile(path));
}

// Ends the copy in the middle of its write, as kill -9 would, leaving what it was writing.
void endAtTheFirstMegabyte()
{
    const rlimit oneMegabyte{1 << 20, 1 << 20};
    ::setrlimit(RLIMIT_FSIZE, &oneMegabyte);
    std::signal(SIGXFSZ, [](int) { ::_exit(0); });
}

TEST(TableFile, whatAKilledWriteLeftIsRemovedAndTheOldTableStays)
{
    TempWorkDir dir;
    const std::string old = strategy::formatTableFile(sampleTable(), rules()).substr(0, 100);
    writeFile("coach.table", old);
    ChildProcess copy([] {
        endAtTheFirstMegabyte();
        const Status written = strategy::writeTableFile("coach.table", sampleTable(), rules());
        return "the write was not cut short: " + std::string(written.ok() ? "" : "not ") + "done";
    });
    ASSERT_TRUE(copy.started());
    ASSERT_EQ("", copy.finish());
    ASSERT_EQ(2u, filesIn(dir.path()).size()) << "the cut write left its file";

    strategy::removeTableLeftovers("coach.table");

    EXPECT_EQ(std::set<std::string>{"coach.table"}, filesIn(dir.path()));
    EXPECT_EQ(old, readFile("coach.table"));
}

TEST(TableFile, aCopyStartingWhileAnotherWritesRemovesNoneOfItsFiles)
{
    TempWorkDir dir;
    sampleTable();
    const char* const Finished = "copy finished";
    ChildProcess writer([Finished] {
        std::string failure;
        for (int round = 0; round < 6 && failure.empty(); ++round) {
            const Status written = strategy::writeTableFile("coach.table", sampleTable(), rules());
            if (!written.ok())
                failure = written.error().systemText;
        }
        writeFile(Finished, "");
        return failure;
    });
    ASSERT_TRUE(writer.started());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!std::filesystem::exists(Finished) && std::chrono::steady_clock::now() < deadline)
        strategy::removeTableLeftovers("coach.table");
    EXPECT_EQ("", writer.finish());
    EXPECT_EQ((std::set<std::string>{"coach.table", Finished}), filesIn(dir.path()));
    EXPECT_TRUE(strategy::readTableFile("coach.table", sharedModel()).table);
}

TEST(TableSources, takeTheFirstGoodTable)
{
    TempWorkDir dir;
    writeFile("damaged.table", strategy::formatTableFile(sampleTable(), rules()).substr(0, 5000));
    ASSERT_TRUE(
        strategy::writeTableFile((dir.path() / "good.table").string(), sampleTable(), rules())
            .ok());
    EXPECT_TRUE(
        strategy::readFirstTable({"missing.table", "damaged.table", "good.table"}, sharedModel())
            .table);
    const strategy::TableLoad none =
        strategy::readFirstTable({"missing.table", "damaged.table"}, sharedModel());
    EXPECT_FALSE(none.table);
    EXPECT_EQ(TableProblem::Damaged, none.problem);
}

// Sets an environment variable for the test's lifetime; unset when value is null.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnvironment() { m_old ? ::setenv(m_name, m_old->c_str(), 1) : ::unsetenv(m_name); }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(TableSources, keepTheComputedTableInTheUsersCacheFolder)
{
    const ScopedEnvironment home("HOME", "/home/ann");
    {
        const ScopedEnvironment cache("XDG_CACHE_HOME", "/var/cache/ann");
        EXPECT_EQ("/var/cache/ann/tumbo", strategy::userCacheFolder());
    }
    {
        const ScopedEnvironment cache("XDG_CACHE_HOME", "relative/cache");
        EXPECT_EQ("/home/ann/.cache/tumbo", strategy::userCacheFolder());
    }
    {
        const ScopedEnvironment cache("XDG_CACHE_HOME", nullptr);
        EXPECT_EQ("/home/ann/.cache/tumbo", strategy::userCacheFolder());
        const ScopedEnvironment noHome("HOME", nullptr);
        EXPECT_EQ("", strategy::userCacheFolder());
    }
}

} // namespace
} // namespace tumbo::test
