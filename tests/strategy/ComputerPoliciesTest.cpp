#include "ComputerPolicies.h"
#include "TableFile.h"

#include "support/SharedModel.h"

#include "support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

namespace tumbo::test {
namespace {

using strategy::ComputerPolicies;

// Any values will do: the policies only need a table to play from.
strategy::ValueTable flatTable(const strategy::Model& model)
{
    return strategy::ValueTable::fromValues(model.space(),
                                            std::vector<double>(model.space().stateCount(), 100.0));
}

// Asks for the best's policy until it comes, for a few seconds at most.
strategy::Policy* bestWhenReady(ComputerPolicies& policies)
{
    for (int tries = 0; tries < 500; ++tries) {
        if (strategy::Policy* best = policies.policy(ComputerStrength::Best))
            return best;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return nullptr;
}

TEST(ComputerPolicies, theBeginnerAndTheGoodPlayerNeedNoTable)
{
    TempWorkDir dir;
    std::atomic<int> computed{0};
    ComputerPolicies policies({{"missing.table"}, ""}, [&](const auto&, const auto&) {
        ++computed;
        return std::optional<strategy::ValueTable>();
    });
    EXPECT_NE(nullptr, policies.policy(ComputerStrength::Beginner));
    EXPECT_NE(nullptr, policies.policy(ComputerStrength::Good));
    EXPECT_EQ(0, computed);
}

TEST(ComputerPolicies, theBestPlaysFromTheFirstFileThatHoldsATable)
{
    TempWorkDir dir;
    writeFile("broken.table", "not a table");
    ASSERT_TRUE(strategy::writeTableFile("coach.table", flatTable(sharedModel()),
                                         sharedModel().rulesFingerprint())
                    .ok());
    ComputerPolicies policies({{"missing.table", "broken.table", "coach.table"}, "cache.table"},
                              [](const auto&, const auto&) {
                                  ADD_FAILURE() << "computed a table that was on file";
                                  return std::optional<strategy::ValueTable>();
                              });
    strategy::Policy* best = policies.policy(ComputerStrength::Best);
    ASSERT_NE(nullptr, best);
    best->startTurn(SeatPosition{});
    EXPECT_EQ(best, policies.policy(ComputerStrength::Best));
}

TEST(ComputerPolicies, withNoTableOnFileTheBestWaitsForOneComputedAndKeptInTheCache)
{
    TempWorkDir dir;
    std::atomic<int> computed{0};
    ComputerPolicies policies({{"missing.table"}, "cache/tumbo/coach.table"},
                              [&](const strategy::Model& model, const auto&) {
                                  ++computed;
                                  return std::optional<strategy::ValueTable>(flatTable(model));
                              });
    EXPECT_EQ(nullptr, policies.policy(ComputerStrength::Best));
    ASSERT_NE(nullptr, bestWhenReady(policies));
    EXPECT_EQ(1, computed);
    EXPECT_TRUE(strategy::readTableFile("cache/tumbo/coach.table", sharedModel().space(),
                                        sharedModel().rulesFingerprint())
                    .table);
}

TEST(ComputerPolicies, aComputationUnderWayStopsWhenThePoliciesGo)
{
    TempWorkDir dir;
    std::atomic<bool> started{false};
    {
        ComputerPolicies policies({{}, "cache.table"},
                                  [&](const auto&, const strategy::BuildOptions& options) {
                                      started = true;
                                      while (!*options.cancel)
                                          std::this_thread::yield();
                                      return std::optional<strategy::ValueTable>();
                                  });
        EXPECT_EQ(nullptr, policies.policy(ComputerStrength::Best));
        while (!started)
            std::this_thread::yield();
    }
    EXPECT_FALSE(std::filesystem::exists("cache.table"));
}

} // namespace
} // namespace tumbo::test
