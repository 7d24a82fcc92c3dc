// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableFile.h"
#include "TableSources.h"

#include "support/SharedModel.h"

#include "support/OrdinaryUser.h"
#include "support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace tumbo::test {
namespace {

using strategy::TableProblem;
using strategy::ValueTable;

// Values like the real ones: a few hundred points, apart by fractions within a group.
std::vector<double> sampleValues()
{
    const strategy::StateSpace& space = sharedModel().space();
    std::vector<double> values(space.stateCount());
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = 150 + static_cast<double>(i % 97) * 0.37 + static_cast<double>(i % 5) / 3;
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
    return strategy::parseTableFile(std::move(content), sharedModel().space(), rules());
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
};
INSTANTIATE_TEST_SUITE_P(Strategy, DamagedTable, ::testing::ValuesIn(damages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TableFile, aMissingFileOrAFolderInItsPlaceGivesNoTable)
{
    TempWorkDir dir;
    EXPECT_EQ(TableProblem::Missing,
              strategy::readTableFile("coach.table", sharedModel().space(), rules()).problem);
    std::filesystem::create_directory("coach.table");
    const strategy::TableLoad folder =
        strategy::readTableFile("coach.table", sharedModel().space(), rules());
    EXPECT_FALSE(folder.table);
    EXPECT_EQ(TableProblem::Unreadable, folder.problem);
}

TEST(TableFile, isWrittenWholeIntoFoldersMadeForTheUserAlone)
{
    TempWorkDir dir;
    const std::string path = (dir.path() / "cache/tumbo/coach.table").string();
    ASSERT_TRUE(strategy::writeTableFile(path, sampleTable(), rules()).ok());
    EXPECT_TRUE(strategy::readTableFile(path, sharedModel().space(), rules()).table);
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
