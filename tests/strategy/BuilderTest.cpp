// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableBuilder.h"

#include "support/CellRow.h"
#include "support/SharedModel.h"

#include <gtest/gtest.h>

#include <atomic>

namespace tumbo::test {
namespace {

// A window runs the build on a thread of its own and may stop it: the build then gives
// nothing rather than a table half made.
TEST(TableBuilder, stoppedOnTheWayGivesNothing)
{
    std::atomic<bool> cancel{false};
    int reports = 0;
    strategy::BuildOptions options;
    options.threads = 2;
    options.cancel = &cancel;
    options.progress = [&](double share) {
        EXPECT_LT(share, 1.0);
        ++reports;
        cancel = true;
    };
    EXPECT_FALSE(strategy::TableBuilder(sharedModel()).buildAll(options));
    EXPECT_GE(reports, 1);
}

// The processor's wide vectors and the narrow ones add and compare in the same order.
TEST(TableBuilder, givesTheSameValuesToTheLastBitWithWideOrNarrowVectors)
{
    if (!strategy::processorHasWideLanes())
        GTEST_SKIP() << "this processor has no 256-bit vectors";
    const SeatPosition seat = columnFromCells("3 6 9 12 - - 20 0 25 - 40 - 60", 0, false);
    strategy::BuildOptions wide;
    strategy::BuildOptions narrow;
    narrow.wideLanes = false;
    const strategy::TableBuilder builder(sharedModel());
    EXPECT_TRUE(builder.buildFrom(seat, wide) == builder.buildFrom(seat, narrow));
}

} // namespace
} // namespace tumbo::test
