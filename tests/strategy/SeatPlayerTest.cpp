// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeatPlayer.h"
#include "ComputerPolicies.h"
#include "DiceRandom.h"
#include "Game.h"
#include "PlayerFiles.h"
#include "Rules.h"

#include "support/TakeStep.h"

#include "support/FakeView.h"
#include "support/FixedClock.h"
#include "support/GameFixture.h"
#include "support/ScriptedDice.h"
#include "support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tumbo::test {
namespace {

std::string textOf(const strategy::TurnStep& step)
{
    using Kind = strategy::TurnStep::Kind;
    switch (step.kind) {
    case Kind::PickDie:
        return "pick " + std::to_string(step.die);
    case Kind::RollDice:
        return "roll";
    case Kind::Double:
        return "double";
    case Kind::Enter:
        return std::string("enter ") + rowInfo(step.row).suffix;
    case Kind::None:
        break;
    }
    return "none";
}

// Rolls dice 1 and 3 again after the first roll, then enters in Sixes, doubled; counts what
// it is asked.
class ScriptedPolicy : public strategy::Policy
{
public:
    int turnsStarted = 0;
    int rerollsAsked = 0;
    int entriesAsked = 0;

    void startTurn(const SeatPosition&) override { ++turnsStarted; }
    strategy::Reroll reroll(const DieValues&, const DieValues&, int rollsLeft) override
    {
        ++rerollsAsked;
        strategy::Reroll again;
        again[1] = again[3] = rollsLeft == 2;
        return again;
    }
    strategy::ChosenEntry entry(const DieValues&, const DieValues&) override
    {
        ++entriesAsked;
        return {BoardRow::Sixes, true};
    }
};

using SeatPlayerGame = GameFixture;

TEST_F(SeatPlayerGame, playsItsTurnOneStepOfAPersonAtATime)
{
    ScriptedPolicy policy;
    strategy::SeatPlayer player(policy);
    ASSERT_TRUE(game.SeatPlayers({"Rollo"}));
    dice.queueRoll("16366 gpgpg");
    game.NewGame();
    dice.queueRoll("66111 ppggg", 2);

    std::vector<std::string> steps;
    while (game.board().cellText(1, BoardRow::Sixes).empty()) {
        const strategy::TurnStep step = player.next(game.position());
        steps.push_back(textOf(step));
        takeStep(game, step);
        ASSERT_LT(steps.size(), 10u);
    }

    EXPECT_EQ((std::vector<std::string>{"pick 1", "pick 3", "roll", "double", "enter Sixes"}),
              steps);
    EXPECT_EQ("60", game.board().cellText(1, BoardRow::Sixes));
    EXPECT_TRUE(game.state().DoublerUsed[1]);
    // Asked once a turn and once a roll, however many steps each takes.
    EXPECT_EQ(1, policy.turnsStarted);
    EXPECT_EQ(2, policy.rerollsAsked);
    EXPECT_EQ(1, policy.entriesAsked);
}

TEST_F(SeatPlayerGame, startsItsTurnAfreshWhenTheGameChangedUnderIt)
{
    ScriptedPolicy policy;
    strategy::SeatPlayer player(policy);
    ASSERT_TRUE(game.SeatPlayers({"Rollo", "Ann"}));
    dice.queueRoll("16366 gpgpg");
    game.NewGame();
    takeStep(game, player.next(game.position()));
    EXPECT_EQ(1, game.state().RollFlags[1]);

    // Someone else entered the dice for the seat: its column is not the one the turn began with.
    game.CellClicked(1, BoardRow::Ones);
    game.CellClicked(2, BoardRow::Ones);
    EXPECT_EQ("pick 1", textOf(player.next(game.position())));
    EXPECT_EQ(2, policy.turnsStarted);
}

TEST(SeatPlayer, hasNothingToDoOnAColumnThatIsComplete)
{
    ScriptedPolicy policy;
    strategy::SeatPlayer player(policy);
    GamePosition game;
    game.seatCount = 1;
    game.currentSeat = 1;
    for (BoardRow row : CategoryRows)
        game.seats[1].entered[row] = true;
    game.seats[1].entered[BoardRow::Dumper] = true;
    game.seats[1].dumpersLeft = 0;
    EXPECT_EQ(strategy::TurnStep{}, player.next(game));
    EXPECT_EQ(0, policy.turnsStarted);
}

// Whole games through the game, as at the board: every turn ends in one entry, and every
// column complete goes on file.
class ComputerGames : public ::testing::TestWithParam<std::vector<ComputerStrength>>
{
};

TEST_P(ComputerGames, playToTheEndWithEveryColumnOnFile)
{
    TempWorkDir dir;
    FakeView view;
    SoundGate sounds(view);
    ClockSeededRandom random(20261221);
    FixedClock clock;
    Game game(view, sounds, random, clock);
    std::vector<std::string> names;
    strategy::ComputerPolicies policies([] { return strategy::CoachParts{}; });
    std::vector<strategy::SeatPlayer> players;
    players.reserve(GetParam().size());
    for (ComputerStrength strength : GetParam()) {
        names.push_back("Seat" + std::to_string(names.size() + 1));
        players.emplace_back(*policies.policy(strength));
    }
    ASSERT_TRUE(game.SeatPlayers(names));
    game.NewGame();
    playToTheEnd(
        game,
        [&](int seat) -> strategy::SeatPlayer& {
            return players[static_cast<std::size_t>(seat - 1)];
        },
        [&] { view.showStatBoard(); });

    EXPECT_EQ(RollDiceState::GameOver, game.playArea().rollDice);
    for (int seat = 1; seat <= static_cast<int>(names.size()); ++seat) {
        EXPECT_TRUE(game.columnComplete(seat));
        const std::string& name = names[static_cast<std::size_t>(seat - 1)];
        EXPECT_EQ(historyLine(game.state().RowScores[seat][BoardRow::Grand]),
                  readFile(historyFileName(name)))
            << name;
    }
    EXPECT_EQ(names.size(), view.entriesAfter("stat board").size());
}

INSTANTIATE_TEST_SUITE_P(
    Strengths, ComputerGames,
    ::testing::Values(std::vector<ComputerStrength>{ComputerStrength::Beginner},
                      std::vector<ComputerStrength>{ComputerStrength::Good},
                      std::vector<ComputerStrength>{ComputerStrength::Good,
                                                    ComputerStrength::Beginner,
                                                    ComputerStrength::Good}));

} // namespace
} // namespace tumbo::test
