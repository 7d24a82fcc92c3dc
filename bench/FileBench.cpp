// SPDX-License-Identifier: GPL-3.0-or-later
// The files at their largest: a history of a million games behind the stat
// board, and a roster of a hundred thousand names counted at start-up.
#include "HistoryFile.h"
#include "HistoryRecord.h"
#include "RosterFile.h"
#include "StatFigures.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace tumbo::bench {
namespace {

// A file of its own under the temporary directory, removed at the end.
class ScratchFile
{
public:
    ScratchFile(const std::string& name, long lines, std::string (*line)(long))
        : m_path(std::filesystem::temp_directory_path() / name)
    {
        std::ofstream out(m_path, std::ios::binary);
        for (long i = 0; i < lines; ++i)
            out << line(i) << "\r\n";
    }
    ~ScratchFile() { std::filesystem::remove(m_path); }
    std::string path() const { return m_path.string(); }

private:
    std::filesystem::path m_path;
};

std::string historyLine(long i)
{
    return formatHistoryRecord({2000 + static_cast<int>(i % 27), 1 + static_cast<int>(i % 12),
                                1 + static_cast<int>(i % 28), static_cast<int>(i % 24),
                                static_cast<int>(i % 60)},
                               {'/', ':'}, static_cast<int>(100 + i % 400));
}

std::string rosterLine(long i)
{
    return "Player" + std::to_string(i);
}

void StatBoardOfAMillionGames(benchmark::State& state)
{
    const ScratchFile history("tumbo-bench-history.DAT", 1000000, historyLine);
    for (auto _ : state) {
        const auto figures = readStatFigures(history.path(), StatMode::AfterGame);
        benchmark::DoNotOptimize(figures);
    }
}
BENCHMARK(StatBoardOfAMillionGames)->Unit(benchmark::kMillisecond);

// The yardstick of the readers above: the same file read once in blocks of the same size, its
// lines counted in the plainest loop.
void ReadAndCountTheLinesOfAMillionGames(benchmark::State& state)
{
    const ScratchFile history("tumbo-bench-scan.DAT", 1000000, historyLine);
    for (auto _ : state) {
        const int fd = ::open(history.path().c_str(), O_RDONLY | O_CLOEXEC);
        char buffer[64 * 1024];
        long lines = 0;
        for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) {
            for (ssize_t i = 0; i < got; ++i)
                lines += buffer[i] == '\n';
        }
        ::close(fd);
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(ReadAndCountTheLinesOfAMillionGames)->Unit(benchmark::kMillisecond);

void AverageOfAMillionGames(benchmark::State& state)
{
    const ScratchFile history("tumbo-bench-average.DAT", 1000000, historyLine);
    for (auto _ : state) {
        benchmark::DoNotOptimize(readAverageScore(history.path()));
    }
}
BENCHMARK(AverageOfAMillionGames)->Unit(benchmark::kMillisecond);

void CountARosterOf100000Names(benchmark::State& state)
{
    const ScratchFile roster("tumbo-bench-roster.Dat", 100000, rosterLine);
    for (auto _ : state)
        benchmark::DoNotOptimize(countRosterLines(roster.path()));
}
BENCHMARK(CountARosterOf100000Names)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tumbo::bench
