// SPDX-License-Identifier: GPL-3.0-or-later
#include "Coach.h"
#include "DiceRandom.h"
#include "TableFile.h"
#include "TableSources.h"

#include "support/CoachPlayer.h"
#include "support/LateCases.h"
#include "support/RandomPositions.h"
#include "support/ReferenceExpectimax.h"
#include "support/SharedModel.h"

#include "support/FakeView.h"
#include "support/FixedClock.h"
#include "support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>

// The checks that need the whole table or many seconds: run by optimised builds only.
namespace tumbo::test {
namespace {

class TwoTurnsLeft : public ::testing::TestWithParam<LateCase>
{
};

TEST_P(TwoTurnsLeft, agreesWithPlainExpectimaxThroughTheRules)
{
    expectAgreesWithPlainExpectimax(GetParam());
}

const LateCase twoTurns[] = {
    {"tumbo_and_three_of_a_kind_free_a_bonus_ends_the_column", "3 6 9 12 15 18 - 0 25 25 40 - 60",
     0, true},
    {"sixes_and_the_last_dumper_doubler_unused", "1 8 9 12 15 - 20 0 25 25 40 0 40", 1, false},
    {"two_dumpers_left_tumbo_50", "3 6 9 12 15 18 20 0 25 25 40 50 20", 2, true},
    {"ones_and_twos_free_par_held", "- - 9 12 15 24 20 0 25 25 40 0 60", 0, false},
    {"flush_and_straight_free_tumbo_150", "3 6 9 12 15 18 20 0 25 - - 150 60", 0, true},
};
INSTANTIATE_TEST_SUITE_P(Strategy, TwoTurnsLeft, ::testing::ValuesIn(twoTurns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RandomTwoTurns, agreeWithPlainExpectimaxThroughTheRules)
{
    std::mt19937 random(77);
    for (int n = 0; n < 3; ++n) {
        const SeatPosition seat = randomPosition(random, 2);
        ReferenceExpectimax reference;
        EXPECT_NEAR(reference.expectedGrand(seat), expectedGrand(seat), 1e-4) << "position " << n;
    }
}

#ifdef TUMBO_COACH_TABLE
const strategy::ValueTable& builtTable()
{
    static const strategy::ValueTable table = [] {
        strategy::TableLoad load = strategy::readTableFile(TUMBO_COACH_TABLE, sharedModel());
        EXPECT_TRUE(load.table) << "the build's table at " << TUMBO_COACH_TABLE;
        return std::move(*load.table);
    }();
    return table;
}

// Games played through the game itself, every pick, roll, doubler and cell as the coach says:
// their mean is the table's worth of an empty column, within three standard errors.
TEST(FullTable, promisesWhatGamesPlayedByItScore)
{
    TempWorkDir dir;
    FakeView view;
    SoundGate sounds(view);
    ClockSeededRandom dice(20260307);
    FixedClock clock;
    Game game(view, sounds, dice, clock);
    ASSERT_TRUE(game.SeatPlayers({"Ann"}));
    strategy::Coach coach(sharedModel(), builtTable());
    const double promised = *coach.expectedFinal(SeatPosition{});

    const int games = 6000;
    double sum = 0;
    double squares = 0;
    for (int n = 0; n < games; ++n) {
        game.NewGame();
        while (!game.state().GameIdle)
            playTurnAsAdvised(game, coach);
        const double score = game.state().RowScores[1][BoardRow::Grand];
        sum += score;
        squares += score * score;
        std::filesystem::remove("Ann.DAT");
        view.clear();
    }
    const double mean = sum / games;
    const double error = std::sqrt((squares / games - mean * mean) / (games - 1));
    std::cout << "table " << promised << ", " << games << " games " << mean << " +- " << error
              << "\n";
    EXPECT_NEAR(promised, mean, 3 * error);
}

// The game's own computation, as it runs when the installed table is damaged: the same bytes
// as the build's.
TEST(FullTable, recomputedAfterDamageIsTheBuildsTableAgain)
{
    TempWorkDir dir;
    const std::string cached = (dir.path() / "tumbo" / strategy::TableFileName).string();
    ASSERT_TRUE(
        strategy::writeTableFile(cached, builtTable(), sharedModel().rulesFingerprint()).ok());
    std::string damaged = readFile(cached);
    damaged[damaged.size() / 3] ^= 0x40;
    writeFile(cached, damaged);
    ASSERT_EQ(strategy::TableProblem::Damaged,
              strategy::readFirstTable({cached}, sharedModel()).problem);

    double lastShare = 0;
    strategy::BuildOptions options;
    options.progress = [&](double share) {
        EXPECT_GE(share, lastShare);
        lastShare = share;
    };
    const std::optional<strategy::ValueTable> table =
        strategy::computeTable(sharedModel(), options);
    ASSERT_TRUE(table);
    EXPECT_EQ(1.0, lastShare);
    ASSERT_TRUE(strategy::writeTableFile(cached, *table, sharedModel().rulesFingerprint()).ok());
    const strategy::TableLoad again = strategy::readFirstTable({cached}, sharedModel());
    ASSERT_TRUE(again.table);
    EXPECT_TRUE(again.table->bytes() == builtTable().bytes());
}
#endif

} // namespace
} // namespace tumbo::test
