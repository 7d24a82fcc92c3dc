// SPDX-License-Identifier: GPL-3.0-or-later
#include "BeginnerPolicy.h"
#include "ColourSets.h"
#include "GameRecord.h"
#include "GoodPolicy.h"
#include "SeatPlayer.h"
#include "ValueSets.h"

#include "support/GameTable.h"

#include <gtest/gtest.h>

#include <map>

namespace tumbo::test {
namespace {

// Plays a whole game of three seats under beginner and good policies, records each move with its
// outcome, and then replays that record in a second game. The first game throws dice from a
// generator seeded by the test parameter; the second takes its dice from the record. Both must end
// alike in position, board texts, play area, files and view log. Each game enters a directory of
// its own, so their files stay apart.
class ComputerRebuild : public ::testing::TestWithParam<unsigned>
{
protected:
    TempWorkDir dir;
    strategy::ValueSets values;
    // Built from values, and good from both, so the three must stay declared in this order.
    strategy::ColourSets colours{values};
    strategy::BeginnerPolicy beginner;
    strategy::GoodPolicy good{values, colours};
};

TEST_P(ComputerRebuild, aGameOfComputersAndAPersonRebuildsFromItsRecord)
{
    dir.enter("original");
    ClockSeededRandom random(GetParam());
    GameTable original(random);
    std::vector<RecordedMove> record;
    const Move seating = Move::players({"Cubby", "Ann", "Rollo"});
    recordMove(record, seating, original.game.take(seating));
    // Ann plays as a beginner would; the computers by their own strengths.
    strategy::SeatPlayer beginners(beginner);
    strategy::SeatPlayer goodOnes(good);
    // An idle game can still owe a hand-over, and that move belongs in the record too.
    while (!original.game.state().GameIdle || original.game.handOverDue()) {
        const int seat = original.game.state().CurrentSeat;
        strategy::SeatPlayer& player = seat == 3 ? goodOnes : beginners;
        // A completed column is handed on as the program does once its stat board closes.
        const std::optional<Move> move =
            original.game.handOverDue() ? Move::next()
                                        : strategy::moveOf(player.next(original.game.position()));
        ASSERT_TRUE(move.has_value());
        const MoveOutcome outcome = original.game.take(*move);
        ASSERT_FALSE(outcome.refused) << moveText(*move);
        recordMove(record, *move, outcome);
    }
    // Taken before the directory changes, to compare with what the rebuilt game writes.
    const std::map<std::string, std::string> files = filesHere();
    ASSERT_EQ(3u, files.size()) << "every seat's game on file";

    dir.enter("rebuilt");
    RecordedDice dice;
    GameTable rebuilt(dice);
    ASSERT_EQ(std::nullopt, rebuild(rebuilt.game, dice, record, record.size()));
    EXPECT_EQ(original.game.position(), rebuilt.game.position());
    EXPECT_EQ(original.boardTexts(), rebuilt.boardTexts());
    EXPECT_EQ(original.game.playArea(), rebuilt.game.playArea());
    EXPECT_EQ(files, filesHere());
    EXPECT_EQ(original.view.log, rebuilt.view.log);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ComputerRebuild, ::testing::Values(3u, 17u, 2027u));

} // namespace
} // namespace tumbo::test
