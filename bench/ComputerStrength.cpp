// SPDX-License-Identifier: GPL-3.0-or-later
// How strong each computer player is: solo games of each, played through the game as at the
// board, with the mean, standard deviation and standard error of the final Grand total, and the
// coach's value of the start beside the best player's mean.
//   computer_strength [GAMES [THREADS]]    (100000 games each, every processor, by default)
#include "Clock.h"
#include "Coach.h"
#include "ComputerPlayers.h"
#include "ComputerPolicies.h"
#include "DiceRandom.h"
#include "Game.h"
#include "NullView.h"
#include "PlayerFiles.h"
#include "Processors.h"
#include "TableFile.h"
#include "support/TakeStep.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace tumbo::bench {
namespace {

struct Tally
{
    long long games = 0;
    double sum = 0;
    double squares = 0;
    long long steps = 0;
};

// Plays the games numbered first, first + stride, ... below count, each from dice of its own
// number, so the figures do not depend on the number of threads.
Tally playGames(ComputerStrength strength, const strategy::Model& model,
                const strategy::ValueTable& table, long long first, long long stride,
                long long count, const std::string& playerName)
{
    strategy::ComputerPolicies policies([&] { return strategy::CoachParts{&model, &table}; });
    strategy::SeatPlayer player(*policies.policy(strength));
    NullView view;
    SoundGate sounds(view);
    ClockSeededRandom random(0);
    SystemClock clock;
    Game game(view, sounds, random, clock);
    if (!game.SeatPlayers({playerName}))
        std::abort();
    Tally tally;
    for (long long number = first; number < count; number += stride) {
        random = ClockSeededRandom(static_cast<std::uint64_t>(number) * 3 +
                                   static_cast<std::uint64_t>(strength));
        game.NewGame();
        tally.steps +=
            test::playToTheEnd(game, [&](int) -> strategy::SeatPlayer& { return player; });
        const double score = game.state().RowScores[1][BoardRow::Grand];
        ++tally.games;
        tally.sum += score;
        tally.squares += score * score;
        // Each game's average is read from the history: one line keeps that read short.
        std::filesystem::remove(historyFileName(playerName));
    }
    return tally;
}

const char* strengthName(ComputerStrength strength)
{
    switch (strength) {
    case ComputerStrength::Beginner:
        return "beginner";
    case ComputerStrength::Good:
        return "good";
    case ComputerStrength::Best:
        break;
    }
    return "best";
}

} // namespace
} // namespace tumbo::bench

int main(int argc, char* argv[])
{
    using namespace tumbo;
    const long long games = argc > 1 ? std::atoll(argv[1]) : 100000;
    const int threads = argc > 2 ? std::atoi(argv[2]) : strategy::availableProcessors();
    if (games < 2 || threads < 1) {
        std::fprintf(stderr, "usage: %s [GAMES [THREADS]]\n", argv[0]);
        return 2;
    }

    const strategy::Model model;
    strategy::TableLoad load = strategy::readTableFile(TUMBO_COACH_TABLE, model);
    if (!load.table) {
        std::fprintf(stderr, "%s: no coach's table in %s\n", argv[0], TUMBO_COACH_TABLE);
        return 1;
    }
    const strategy::ValueTable& table = *load.table;
    const double startValue = *strategy::Coach(model, table).expectedFinal(SeatPosition{});

    const auto previous = std::filesystem::current_path();
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tumbo-strength-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        return 1;
    std::filesystem::current_path(pattern);

    std::printf("%lld solo games per strength on %d threads\n", games, threads);
    std::printf("%-9s %9s %9s %8s %7s %10s\n", "strength", "mean", "sd", "se", "s", "us/game");
    double bestMean = 0;
    double bestError = 0;
    for (const ComputerPlayer& computer : ComputerPlayers) {
        const auto start = std::chrono::steady_clock::now();
        std::vector<bench::Tally> tallies(static_cast<std::size_t>(threads));
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&, t] {
                tallies[static_cast<std::size_t>(t)] =
                    bench::playGames(computer.strength, model, table, t, threads, games,
                                     "Bench" + std::to_string(t));
            });
        for (std::thread& worker : workers)
            worker.join();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        bench::Tally all;
        for (const bench::Tally& tally : tallies) {
            all.games += tally.games;
            all.sum += tally.sum;
            all.squares += tally.squares;
        }
        const double n = static_cast<double>(all.games);
        const double mean = all.sum / n;
        const double sd = std::sqrt((all.squares - n * mean * mean) / (n - 1));
        const double se = sd / std::sqrt(n);
        std::printf("%-9s %9.3f %9.3f %8.4f %7.1f %10.1f\n", bench::strengthName(computer.strength),
                    mean, sd, se, seconds, seconds * 1e6 * threads / n);
        if (computer.strength == ComputerStrength::Best) {
            bestMean = mean;
            bestError = se;
        }
    }
    std::printf("coach's value of the start %.3f; best mean %+.3f from it, %.2f standard errors\n",
                startValue, bestMean - startValue, (bestMean - startValue) / bestError);

    std::filesystem::current_path(previous);
    std::filesystem::remove_all(pattern);
    return 0;
}
