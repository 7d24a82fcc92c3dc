// SPDX-License-Identifier: GPL-3.0-or-later
// The coach in play: its table read from file, its model of the rules made, and the questions
// of a turn, at the start of a game where every row is free and colours count.
#include "Coach.h"
#include "TableFile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace tumbo::bench {
namespace {

const strategy::Model& model()
{
    static const strategy::Model shared;
    return shared;
}

const strategy::ValueTable& table()
{
    static const strategy::ValueTable shared = [] {
        strategy::TableLoad load = strategy::readTableFile(TUMBO_COACH_TABLE, model());
        if (!load.table)
            std::abort();
        return std::move(*load.table);
    }();
    return shared;
}

void CoachTableRead(benchmark::State& state)
{
    for (auto _ : state) {
        strategy::TableLoad load = strategy::readTableFile(TUMBO_COACH_TABLE, model());
        benchmark::DoNotOptimize(load.table);
    }
}
BENCHMARK(CoachTableRead)->Unit(benchmark::kMillisecond);

void CoachModel(benchmark::State& state)
{
    for (auto _ : state) {
        const strategy::Model made;
        benchmark::DoNotOptimize(made.rulesFingerprint());
    }
}
BENCHMARK(CoachModel)->Unit(benchmark::kMillisecond);

DieValues diceOf(int a, int b, int c, int d, int e)
{
    DieValues dice;
    dice[1] = static_cast<std::uint8_t>(a);
    dice[2] = static_cast<std::uint8_t>(b);
    dice[3] = static_cast<std::uint8_t>(c);
    dice[4] = static_cast<std::uint8_t>(d);
    dice[5] = static_cast<std::uint8_t>(e);
    return dice;
}

// The turn worked out: what every later question looks up.
void CoachStartTurn(benchmark::State& state)
{
    strategy::Coach coach(model(), table());
    for (auto _ : state)
        benchmark::DoNotOptimize(coach.startTurn(SeatPosition{}));
}
BENCHMARK(CoachStartTurn)->Unit(benchmark::kMicrosecond);

// The first roll of a game, its turn worked out: what one question of it costs.
template <typename Question> void askFirstRoll(benchmark::State& state, Question question)
{
    strategy::Coach coach(model(), table());
    coach.startTurn(SeatPosition{});
    const DieValues dice = diceOf(6, 5, 5, 2, 1);
    const DieValues colours = diceOf(Green, Pink, Green, Green, Pink);
    for (auto _ : state)
        benchmark::DoNotOptimize(question(coach, dice, colours));
}

void CoachKeepChoices(benchmark::State& state)
{
    askFirstRoll(state,
                 [](strategy::Coach& coach, const DieValues& dice, const DieValues& colours) {
                     return coach.keepChoices(dice, colours, 2);
                 });
}
BENCHMARK(CoachKeepChoices)->Unit(benchmark::kMicrosecond);

void CoachEntryChoices(benchmark::State& state)
{
    askFirstRoll(state, [](strategy::Coach& coach, const DieValues& dice,
                           const DieValues& colours) { return coach.entryChoices(dice, colours); });
}
BENCHMARK(CoachEntryChoices)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tumbo::bench
