// SPDX-License-Identifier: GPL-3.0-or-later
// The score chart over long histories: its series read from the file, and the whole opening,
// from the file to the drawn window; over a history of a gigabyte (TUMBO_CHART_BENCH_GAMES
// games instead, when set), how long the window goes without handling its events and the memory
// the opening takes.
#include "ScoreHistoryChart.h"
#include "ScoreHistoryWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

namespace tumbo::bench {
namespace {

constexpr long long MillionGames = 1'000'000;
// A gigabyte of records, 23 bytes each.
constexpr long long GigabyteGames = 43'500'000;

// Scores of 100 to 399 in no simple order.
int scoreOfGame(long long game)
{
    return 100 + static_cast<int>(game * 7919 % 300);
}

// A working directory holding Ann.DAT of `games` games over the years, written a piece at a
// time so that making it costs no memory of its own.
class HistoryFolder
{
public:
    explicit HistoryFolder(long long games) : m_previous(QDir::currentPath())
    {
        QFile file(m_dir.filePath(QStringLiteral("Ann.DAT")));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the history");
        QByteArray piece;
        constexpr qsizetype PieceBytes = 1 << 20;
        piece.reserve(PieceBytes + 64);
        char line[32];
        for (long long game = 0; game < games; ++game) {
            const int length = std::snprintf(line, sizeof line, "%02d/%02d/%04d|20:15|%4d\r\n",
                                             int(1 + game / 28 % 12), int(1 + game % 28),
                                             int(1995 + game / (28 * 12) % 40), scoreOfGame(game));
            piece.append(line, length);
            if (piece.size() >= PieceBytes || game + 1 == games) {
                if (file.write(piece) != piece.size())
                    qFatal("cannot write the history");
                piece.clear();
            }
        }
        file.close();
        QDir::setCurrent(m_dir.path());
    }
    ~HistoryFolder() { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
    QTemporaryDir m_dir;
};

// A figure of this process from /proc/self/status, in megabytes: "VmRSS" now, "VmHWM" its
// peak so far.
double memoryMegabytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::stod(line.substr(field.size() + 1)) / 1024.0;
    }
    return -1;
}

// The longest time the event loop went without running a timer due every 5 ms: how long the
// window stood still.
class StallMeter
{
public:
    StallMeter()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_clock.start();
        m_timer.start(5);
    }
    // In milliseconds, up to now.
    qint64 longest()
    {
        tick();
        m_timer.stop();
        return m_longest;
    }

private:
    void tick()
    {
        const qint64 now = m_clock.elapsed();
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// Run first, while the process's peak memory is still that of its start: the peak the opening
// reaches above what the process held before it is what the opening cost.
void ScoreChartOverAGigabyteHistory(benchmark::State& state)
{
    const long long games = qEnvironmentVariableIsSet("TUMBO_CHART_BENCH_GAMES")
                                ? qEnvironmentVariable("TUMBO_CHART_BENCH_GAMES").toLongLong()
                                : GigabyteGames;
    const HistoryFolder folder(games);
    for (auto _ : state) {
        const double before = memoryMegabytes("VmRSS");
        const double peakBefore = memoryMegabytes("VmHWM");
        ScoreHistoryWindow window(nullptr);
        StallMeter stall;
        if (!window.load("Ann"))
            state.SkipWithError("no chart");
        const qint64 longest = stall.longest();
        state.counters["stall_ms"] = static_cast<double>(longest);
        state.counters["peak_MB_over_start"] = memoryMegabytes("VmHWM") - before;
        state.counters["peak_MB_before"] = peakBefore;
        state.counters["games_M"] = static_cast<double>(games) / 1e6;
    }
}
BENCHMARK(ScoreChartOverAGigabyteHistory)->Unit(benchmark::kMillisecond)->Iterations(1);

// The chart's series read from the file, without the window.
void ScoreChartOfAMillionGames(benchmark::State& state)
{
    const HistoryFolder folder(MillionGames);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            readScoreChart("Ann.DAT", [](std::uint64_t, std::uint64_t) { return true; }));
}
BENCHMARK(ScoreChartOfAMillionGames)->Unit(benchmark::kMillisecond);

// What the player waits for: the file read, the chart made, and the window drawn once.
void ScoreChartOpensOnAMillionGames(benchmark::State& state)
{
    const HistoryFolder folder(MillionGames);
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
