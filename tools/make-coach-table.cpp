// SPDX-License-Identifier: GPL-3.0-or-later
// Computes the coach's table for the rules the program was built with, and writes it whole:
//   make-coach-table FILE [--times]
// --times says how long each part took, summed over the threads, and with how many.
#include "Processors.h"
#include "TableFile.h"
#include "TableSources.h"

#include <chrono>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    using namespace tumbo::strategy;
    if (argc < 2 || (argc == 3 && std::strcmp(argv[2], "--times") != 0) || argc > 3) {
        std::fprintf(stderr, "usage: %s FILE [--times]\n", argv[0]);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const Model model;
    const auto modelled = std::chrono::steady_clock::now();
    BuildTimes times;
    BuildOptions options;
    options.times = argc == 3 ? &times : nullptr;
    const std::optional<ValueTable> table = computeTable(model, options);
    const auto computed = std::chrono::steady_clock::now();
    const tumbo::Status written = writeTableFile(argv[1], *table, model.rulesFingerprint());
    if (!written.ok()) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", argv[0], written.error().subject.c_str(),
                     written.error().systemText.c_str());
        return 1;
    }
    if (options.times != nullptr) {
        const auto seconds = [](auto from, auto to) {
            return std::chrono::duration<double>(to - from).count();
        };
        std::printf("threads %d; model %.2f s, table %.2f s, written %.2f s\n",
                    availableProcessors(), seconds(start, modelled), seconds(modelled, computed),
                    seconds(computed, std::chrono::steady_clock::now()));
        std::printf(
            "table, thread seconds: entries' worth %.2f, best entries %.2f, last roll %.2f, "
            "first rolls %.2f\n",
            times.options, times.hands, times.lastRoll, times.firstRolls);
    }
    return 0;
}
