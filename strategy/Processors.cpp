// SPDX-License-Identifier: GPL-3.0-or-later
#include "Processors.h"

#include <algorithm>
#include <atomic>
#include <sched.h>
#include <thread>
#include <vector>

namespace tumbo::strategy {

int availableProcessors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void runInParallel(int count, int threads, const std::function<void(int)>& work)
{
    std::atomic<int> next{0};
    const auto run = [&] {
        for (int item = next++; item < count; item = next++)
            work(item);
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < std::min(threads, count); ++t)
        helpers.emplace_back(run);
    run();
    for (std::thread& helper : helpers)
        helper.join();
}

} // namespace tumbo::strategy
