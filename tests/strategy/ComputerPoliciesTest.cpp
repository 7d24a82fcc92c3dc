// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComputerPolicies.h"

#include "support/SharedModel.h"

#include <gtest/gtest.h>

namespace tumbo::test {
namespace {

using strategy::ComputerPolicies;

TEST(ComputerPolicies, theBeginnerAndTheGoodPlayerNeedNoCoach)
{
    int asked = 0;
    ComputerPolicies policies([&asked] {
        ++asked;
        return strategy::CoachParts{};
    });
    EXPECT_NE(nullptr, policies.policy(ComputerStrength::Beginner));
    EXPECT_NE(nullptr, policies.policy(ComputerStrength::Good));
    EXPECT_EQ(0, asked);
}

TEST(ComputerPolicies, theBestWaitsForTheCoachsTableAndIsMadeOnce)
{
    // Any values will do: the best only needs a table to play from.
    const strategy::ValueTable table = strategy::ValueTable::fromValues(
        sharedModel().space(), std::vector<double>(sharedModel().space().stateCount(), 100.0));
    bool ready = false;
    int asked = 0;
    ComputerPolicies policies([&] {
        ++asked;
        return ready ? strategy::CoachParts{&sharedModel(), &table} : strategy::CoachParts{};
    });
    EXPECT_EQ(nullptr, policies.policy(ComputerStrength::Best));
    ready = true;
    strategy::Policy* best = policies.policy(ComputerStrength::Best);
    ASSERT_NE(nullptr, best);
    best->startTurn(SeatPosition{});
    EXPECT_EQ(best, policies.policy(ComputerStrength::Best));
    EXPECT_EQ(2, asked);
}

} // namespace
} // namespace tumbo::test
