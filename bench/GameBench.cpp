// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clock.h"
#include "DiceRandom.h"
#include "Game.h"
#include "NullView.h"
#include "Rules.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <vector>

namespace tumbo::bench {
namespace {

const std::vector<std::string> sixPlayers = {"Ann", "Bob", "Cy", "Di", "Ed", "Flo"};

// Plays like a player who cannot count: random picks and rolls, then a random free cell.
void playRandomTurn(Game& game, std::mt19937& choices)
{
    const int rerolls = std::uniform_int_distribution<int>(0, 2)(choices);
    for (int roll = 0; roll < rerolls && game.playArea().rollDiceEnabled; ++roll) {
        for (int die = 1; die <= DieCount; ++die) {
            if (choices() % 2 == 0)
                game.take(Move::pick(die));
        }
        game.take(Move::roll());
    }
    const int seat = game.state().CurrentSeat;
    if (!game.state().DoublerUsed[seat] && choices() % 5 == 0)
        game.take(Move::doubler());
    const std::vector<BoardRow> free = enterableRows(game.seatPosition(seat));
    game.take(Move::enter(free[choices() % free.size()]));
    // No stat board to show: the game goes on at once.
    if (game.handOverDue())
        game.take(Move::next());
}

void SixSeatGames(benchmark::State& benchState)
{
    const auto workDir = std::filesystem::temp_directory_path() / "tumbo-bench";
    std::filesystem::create_directories(workDir);
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(workDir);

    NullView view;
    SoundGate sounds(view);
    ClockSeededRandom random(12345);
    SystemClock clock;
    Game game(view, sounds, random, clock);
    std::mt19937 choices(678);
    if (!game.SeatPlayers(sixPlayers))
        std::abort();

    long long turns = 0;
    for (auto _ : benchState) {
        game.NewGame();
        while (game.playArea().rollDice != RollDiceState::GameOver) {
            playRandomTurn(game, choices);
            ++turns;
        }
        benchState.PauseTiming();
        // Keep the histories short so every game reads the same amount.
        for (const std::string& name : sixPlayers)
            std::filesystem::remove(name + ".DAT");
        benchState.ResumeTiming();
    }
    benchState.counters["games/s"] = benchmark::Counter(
        static_cast<double>(benchState.iterations()), benchmark::Counter::kIsRate);
    benchState.counters["turns/game"] =
        static_cast<double>(turns) / static_cast<double>(benchState.iterations());
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(workDir);
}

BENCHMARK(SixSeatGames)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tumbo::bench

BENCHMARK_MAIN();
