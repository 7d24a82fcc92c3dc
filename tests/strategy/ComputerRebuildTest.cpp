// SPDX-License-Identifier: GPL-3.0-or-later
#include "BeginnerPolicy.h"
#include "ColourSets.h"
#include "GameRecord.h"
#include "GoodPolicy.h"
#include "SeatPlayer.h"
#include "ValueSets.h"

#include "support/FakeView.h"
#include "support/FixedClock.h"
#include "support/TakeStep.h"
#include "support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace tumbo::test {
namespace {

namespace fs = std::filesystem;

struct Table
{
    FakeView view;
    SoundGate sounds{view};
    FixedClock clock;
    Game game;

    explicit Table(DiceRandom& dice) : game(view, sounds, dice, clock) { game.StartUp(); }

    std::vector<std::string> boardTexts() const
    {
        std::vector<std::string> texts;
        for (int seat = 1; seat <= MaxSeats; ++seat) {
            texts.push_back(game.board().nameHeader(seat) + "|" + game.board().averageHeader(seat));
            for (int row = 1; row <= RowCount; ++row)
                texts.push_back(game.board().cellText(seat, rowFromCode(row)));
        }
        return texts;
    }
};

std::map<std::string, std::string> filesHere()
{
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::current_path()))
        files[entry.path().filename().string()] = readFile(entry.path().filename().string());
    return files;
}

class ComputerRebuild : public ::testing::TestWithParam<unsigned>
{
protected:
    TempWorkDir dir;
    strategy::ValueSets values;
    strategy::ColourSets colours{values};
    strategy::BeginnerPolicy beginner;
    strategy::GoodPolicy good{values, colours};

    void enter(const std::string& name)
    {
        fs::create_directory(dir.path() / name);
        fs::current_path(dir.path() / name);
    }
};

TEST_P(ComputerRebuild, aGameOfComputersAndAPersonRebuildsFromItsRecord)
{
    enter("original");
    ClockSeededRandom random(GetParam());
    Table original(random);
    std::vector<RecordedMove> record;
    const Move seating = Move::players({"Cubby", "Ann", "Rollo"});
    recordMove(record, seating, original.game.take(seating));
    // Ann plays as a beginner would; the computers by their own strengths.
    strategy::SeatPlayer beginners(beginner);
    strategy::SeatPlayer goodOnes(good);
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
    const std::map<std::string, std::string> files = filesHere();
    ASSERT_EQ(3u, files.size()) << "every seat's game on file";

    enter("rebuilt");
    RecordedDice dice;
    Table rebuilt(dice);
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
