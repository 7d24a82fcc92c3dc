// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameKeeper.h"

#include "support/ChildProcess.h"
#include "support/KeptPlay.h"

#include "KeptGameCheck.h"
#include "KeptHistory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

namespace tumbo::test {
namespace {

namespace fs = std::filesystem;

constexpr unsigned Seed = 11;
constexpr int Moves = 1500;

// The game as it stands after each move of the script, or no game.
struct Stage
{
    std::string kind; // what the move did
    std::optional<KeptMoment> game;
    std::map<std::string, std::string> histories;
};

std::string kindOf(const Move& move, const MoveOutcome& outcome)
{
    if (outcome.refused)
        return "refused";
    if (outcome.winners)
        return "game over";
    if (outcome.gameStarted)
        return move.kind == Move::Kind::New ? "abandon and new game" : "start";
    if (outcome.columnComplete)
        return "column complete";
    switch (move.kind) {
    case Move::Kind::Pick:
        return "pick";
    case Move::Kind::Roll:
        return "roll";
    case Move::Kind::Double:
        return "double";
    case Move::Kind::Enter:
        return "entry";
    default:
        return "other";
    }
}

// Plays the script in the working directory, keeping the game; watch runs before the keeper
// hears each move, ahead after it has heard of one to come, both with the move's place.
// With until, the script stops there and the game is given up as the window's close gives it
// up, its file left for the window to remove.
void playScript(const std::function<void(std::size_t, const Move&, const MoveOutcome&)>& watch,
                const std::function<void(std::size_t, const Move&)>& ahead = {},
                std::optional<std::size_t> until = std::nullopt)
{
    ClockSeededRandom random(Seed);
    KeptTable table(random);
    KeptGameFile file;
    file.own();
    std::size_t place = 0;
    table.game.listen([&](const Move& move, const MoveOutcome& outcome) {
        if (watch)
            watch(place, move, outcome);
    });
    GameKeeper keeper(table.game, file, [] { return TestRules; });
    table.game.listenAhead([&](const Move& move) {
        if (ahead)
            ahead(place, move);
    });
    CarelessPlayer player(Seed);
    for (place = 0; place < (until ? *until : Moves); ++place)
        table.game.take(player.next(table.game));
    if (until) {
        table.view.answerYes = true;
        table.game.ConfirmAbandon();
    }
}

std::vector<Stage> stagesOfScript()
{
    std::vector<Stage> stages{{"none", std::nullopt, historiesHere()}};
    ClockSeededRandom random(Seed);
    KeptTable table(random);
    CarelessPlayer player(Seed);
    for (int place = 0; place < Moves; ++place) {
        const Move move = player.next(table.game);
        const MoveOutcome outcome = table.game.take(move);
        Stage stage{kindOf(move, outcome), std::nullopt, historiesHere()};
        if (keptGameRunning(table.game))
            stage.game = keptMomentOf(table.game);
        stages.push_back(stage);
    }
    return stages;
}

// What the next start finds in the working directory, taken again as the start takes it.
Stage startAgain()
{
    KeptGameFile file;
    EXPECT_TRUE(file.own());
    const FoundKeptGame found = findKeptGame(file, TestRules);
    EXPECT_EQ(found.trouble, FoundKeptGame::Trouble::None);
    Stage stage{"found", std::nullopt, {}};
    if (found.game) {
        EXPECT_TRUE(takeBackUnderWay(*found.game).ok());
        RecordedDice dice;
        KeptTable table(dice);
        EXPECT_EQ(rebuildKept(table.game, dice, *found.game), std::nullopt);
        stage.game = keptMomentOf(table.game);
    }
    stage.histories = historiesHere();
    return stage;
}

bool same(const Stage& found, const Stage& stage)
{
    return found.game == stage.game && found.histories == stage.histories;
}

class KilledWhilePlaying : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        const TempWorkDir reference;
        s_stages = new std::vector<Stage>(stagesOfScript());
    }
    static void TearDownTestSuite()
    {
        delete s_stages;
        s_stages = nullptr;
    }
    static std::vector<Stage>* s_stages;

    // The place of the first move of this kind in the script.
    std::size_t firstOf(const std::string& kind) const
    {
        for (std::size_t stage = 1; stage < s_stages->size(); ++stage) {
            if ((*s_stages)[stage].kind == kind)
                return stage - 1;
        }
        ADD_FAILURE() << "the script has no " << kind;
        return 0;
    }

    TempWorkDir dir;
};

std::vector<Stage>* KilledWhilePlaying::s_stages = nullptr;

struct KillPoint
{
    const char* what;
    bool beforeTheKeeper; // killed after the move, before the keeper hears of it
};

// Killed right after each kind of step, the next start has the game as after the step; killed
// once the move is made (its records on file) but before its step is kept, as before the step,
// histories included.
TEST_F(KilledWhilePlaying, afterEachKindOfStepTheGameIsAsBeforeOrAfterIt)
{
    const std::vector<std::string> kinds = {
        "start",    "pick", "roll", "double", "entry", "column complete", "abandon and new game",
        "game over"};
    for (const std::string& kind : kinds) {
        for (const bool beforeTheKeeper : {false, true}) {
            SCOPED_TRACE(kind + (beforeTheKeeper ? ", before its step is kept" : ", kept"));
            const std::size_t place = firstOf(kind);
            const fs::path folder = dir.path() / (kind + (beforeTheKeeper ? " early" : ""));
            fs::create_directory(folder);
            fs::current_path(folder);
            ChildProcess child([&] {
                playScript(
                    [&](std::size_t at, const Move&, const MoveOutcome&) {
                        if (beforeTheKeeper && at == place)
                            ::raise(SIGKILL);
                    },
                    [&](std::size_t at, const Move&) {
                        // The step before, kept, and this move not yet taken.
                        if (!beforeTheKeeper && at == place + 1)
                            ::raise(SIGKILL);
                    });
                return std::string("the script ended before its kill point");
            });
            EXPECT_EQ(child.finish(), "the copy died of signal 9");
            const Stage found = startAgain();
            const Stage& before = (*s_stages)[place];
            const Stage& after = (*s_stages)[place + 1];
            EXPECT_TRUE(same(found, beforeTheKeeper ? before : after));
            fs::current_path(dir.path());
        }
    }
}

// Given up as the window closes, the game's records go on file before its file is removed: a
// kill between the two leaves the game as it was before, without the records.
TEST_F(KilledWhilePlaying, givenUpAtTheWindowsCloseTheGameIsAsBefore)
{
    const std::size_t place = firstOf("column complete") + 3;
    ASSERT_TRUE((*s_stages)[place].game);
    ChildProcess child([&] {
        playScript({}, {}, place);
        ::raise(SIGKILL);
        return std::string("not killed");
    });
    EXPECT_EQ(child.finish(), "the copy died of signal 9");
    EXPECT_TRUE(same(startAgain(), (*s_stages)[place]));
}

// Killed at any instant, in the middle of a write too, the next start has the game as it
// stood after some move of the script, with its histories as they stood then: no record twice
// and none lost.
TEST_F(KilledWhilePlaying, atRandomInstantsTheGameIsAsAfterSomeStep)
{
    std::mt19937 choices(Seed);
    for (int run = 0; run < 8; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const fs::path folder = dir.path() / ("run " + std::to_string(run));
        fs::create_directory(folder);
        fs::current_path(folder);
        ChildProcess child([] {
            playScript({});
            return std::string();
        });
        std::this_thread::sleep_for(std::chrono::microseconds(choices() % 400000));
        child.kill();
        child.finish();
        const Stage found = startAgain();
        bool matched = false;
        for (const Stage& stage : *s_stages)
            matched = matched || same(found, stage);
        EXPECT_TRUE(matched);
        fs::current_path(dir.path());
    }
}

} // namespace
} // namespace tumbo::test
