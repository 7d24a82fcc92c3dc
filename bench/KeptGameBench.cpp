// SPDX-License-Identifier: GPL-3.0-or-later
// What keeping the running game costs: one step's write, appended as a checked line and synced,
// against the whole file replaced, at every length a game reaches; and the start's work on the
// longest game there is, six seats of every turn made of its most moves.
#include "NullView.h"

#include "Clock.h"
#include "DiceRandom.h"
#include "FileReplacement.h"
#include "Game.h"
#include "GameKeeper.h"
#include "KeptGameCheck.h"
#include "KeptGameFile.h"
#include "Rules.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace tumbo::bench {
namespace {

constexpr std::uint64_t Rules = 0x00c0ffee00c0ffeeu;

// A folder of its own under the temporary directory, which is on the disk the game's data
// folder would be on; the working directory while it lives.
class ScratchFolder
{
public:
    ScratchFolder() : m_previous(std::filesystem::current_path())
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tumbo-kept-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
        std::filesystem::current_path(m_path);
    }
    ~ScratchFolder()
    {
        std::filesystem::current_path(m_previous);
        std::filesystem::remove_all(m_path);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_path;
};

// The longest game: six seats, and in every turn each die picked before each roll and DOUBLE
// taken once a seat's game, the entry in the first free row.
KeptGame longestGame()
{
    NullView view;
    SoundGate sounds(view);
    SystemClock clock;
    ClockSeededRandom random(2027);
    Game game(view, sounds, random, clock);
    game.StartUp();
    std::vector<RecordedMove> record;
    const auto take = [&](const Move& move) { recordMove(record, move, game.take(move)); };
    take(Move::players({"Ann", "Bob", "Cy", "Di", "Eve", "Fay"}));
    while (!game.state().GameIdle) {
        for (int roll = 0; roll < 2; ++roll) {
            for (int die = 1; die <= DieCount; ++die)
                take(Move::pick(die));
            if (!game.state().DoublerUsed[game.state().CurrentSeat] && roll == 1)
                take(Move::doubler());
            take(Move::roll());
        }
        take(Move::enter(enterableRows(game.seatPosition(game.state().CurrentSeat)).front()));
    }
    record.pop_back(); // the last entry ended the game, which is then no longer kept
    KeptGame kept;
    kept.rules = Rules;
    for (int seat = 1; seat <= 6; ++seat)
        kept.seats.push_back({game.state().PlayerName[seat], PlayedBy::person(), 0});
    for (const RecordedMove& move : record)
        kept.steps.push_back({move, true});
    return kept;
}

KeptGame firstSteps(const KeptGame& game, std::int64_t steps)
{
    KeptGame prefix = game;
    prefix.steps.resize(static_cast<std::size_t>(steps));
    return prefix;
}

struct Figures
{
    double median = 0;
    double p99 = 0;
    double worst = 0;
};

Figures figuresOf(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    if (ms.empty())
        return {};
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 99 / 100)], ms.back()};
}

void report(benchmark::State& state, const std::vector<double>& ms)
{
    const Figures figures = figuresOf(ms);
    state.counters["median_ms"] = figures.median;
    state.counters["p99_ms"] = figures.p99;
    state.counters["worst_ms"] = figures.worst;
}

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// One step written after `steps` steps of the longest game, as the keeper appends it.
void KeepStepAppended(benchmark::State& state)
{
    const ScratchFolder folder;
    const KeptGame game = longestGame();
    const KeptGame prefix = firstSteps(game, state.range(0));
    const std::string line = keptStepLine(game.steps.back());
    KeptGameFile file;
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        if (!file.replace(keptGameText(prefix)).ok())
            state.SkipWithError("the file could not be written");
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const Status kept = file.append(line);
        ms.push_back(msSince(start));
        benchmark::DoNotOptimize(kept);
    }
    report(state, ms);
}
BENCHMARK(KeepStepAppended)
    ->Arg(1)
    ->Arg(100)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(1500)
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

// The same step, with the whole file replaced.
void KeepStepReplacingTheFile(benchmark::State& state)
{
    const ScratchFolder folder;
    const KeptGame game = longestGame();
    const KeptGame prefix = firstSteps(game, state.range(0));
    KeptGameFile file;
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const Status kept = file.replace(keptGameText(prefix));
        ms.push_back(msSince(start));
        benchmark::DoNotOptimize(kept);
    }
    report(state, ms);
}
BENCHMARK(KeepStepReplacingTheFile)
    ->Arg(1)
    ->Arg(100)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(1500)
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

// The start's work on the longest game: read, checked and taken again aside, then taken again
// on the board's game.
void StartWithTheLongestGame(benchmark::State& state)
{
    const ScratchFolder folder;
    const KeptGame game = longestGame();
    state.counters["steps"] = static_cast<double>(game.steps.size());
    KeptGameFile file;
    if (!file.replace(keptGameText(game)).ok())
        state.SkipWithError("the file could not be written");
    state.counters["bytes"] = static_cast<double>(keptGameText(game).size());
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const FoundKeptGame found = findKeptGame(file, Rules);
        NullView view;
        SoundGate sounds(view);
        SystemClock clock;
        RecordedDice dice;
        Game board(view, sounds, dice, clock);
        board.StartUp();
        if (!found.game || rebuildKept(board, dice, *found.game))
            state.SkipWithError("the longest game did not rebuild");
        ms.push_back(msSince(start));
    }
    report(state, ms);
}
BENCHMARK(StartWithTheLongestGame)->Iterations(50)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tumbo::bench
