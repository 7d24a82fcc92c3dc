// SPDX-License-Identifier: GPL-3.0-or-later
// The score chart over a history of a million games: the series worked out from the file, the
// points a line keeps of them, and the whole opening, from the file to the drawn window.
#include "DrawnPoints.h"
#include "ScoreHistory.h"
#include "ScoreHistoryWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace tumbo::bench {
namespace {

constexpr int MillionGames = 1'000'000;

// Scores of 100 to 399 in no simple order.
int scoreOfGame(int game)
{
    return 100 + static_cast<int>(static_cast<long long>(game) * 7919 % 300);
}

// A working directory holding Ann.DAT, a million games over thirty years.
class MillionGameFolder
{
public:
    MillionGameFolder() : m_previous(QDir::currentPath())
    {
        QFile file(m_dir.filePath(QStringLiteral("Ann.DAT")));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the history");
        QByteArray content;
        content.reserve(MillionGames * 23);
        char line[32];
        for (int game = 0; game < MillionGames; ++game) {
            std::snprintf(line, sizeof line, "%02d/%02d/%04d|20:15|%4d\r\n", 1 + game / 28 % 12,
                          1 + game % 28, 1995 + game / (28 * 12 * 100), scoreOfGame(game));
            content += line;
        }
        file.write(content);
        QDir::setCurrent(m_dir.path());
    }
    ~MillionGameFolder() { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
    QTemporaryDir m_dir;
};

void ScoreHistoryOfAMillionGames(benchmark::State& state)
{
    const MillionGameFolder folder;
    for (auto _ : state)
        benchmark::DoNotOptimize(readScoreHistory("Ann.DAT"));
}
BENCHMARK(ScoreHistoryOfAMillionGames)->Unit(benchmark::kMillisecond);

void PointsDrawnOfAMillionGames(benchmark::State& state)
{
    std::vector<int> scores(MillionGames);
    for (int game = 0; game < MillionGames; ++game)
        scores[static_cast<std::size_t>(game)] = scoreOfGame(game);
    for (auto _ : state)
        benchmark::DoNotOptimize(drawnPoints(scores.size(), [&scores](std::size_t game) {
            return static_cast<double>(scores[game]);
        }));
}
BENCHMARK(PointsDrawnOfAMillionGames)->Unit(benchmark::kMillisecond);

// What the player waits for: the file read, the chart made, and the window drawn once.
void ScoreChartOpensOnAMillionGames(benchmark::State& state)
{
    const MillionGameFolder folder;
    for (auto _ : state) {
        ScoreHistoryWindow window(nullptr);
        if (!window.load("Ann"))
            state.SkipWithError("no chart");
        window.show();
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(ScoreChartOpensOnAMillionGames)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tumbo::bench

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
