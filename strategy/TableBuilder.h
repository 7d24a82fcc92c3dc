// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BuildTimes.h"
#include "LaneRow.h"
#include "Model.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tumbo::strategy {

struct BuildOptions
{
    int threads = 0; // 0: as many as the processors this process may run on
    // Called on the calling thread with the share done, 0 to 1, now and then.
    std::function<void(double)> progress;
    const std::atomic<bool>* cancel = nullptr; // set: the build stops and gives nothing
    BuildTimes* times = nullptr;
    bool wideLanes = processorHasWideLanes(); // the same values either way
};

// Computes the expected rest of the game under best play for positions between turns,
// latest positions first: a turn leads only to positions with fewer turns left.
class TableBuilder
{
public:
    explicit TableBuilder(const Model& model) : m_model(model) {}

    // Every position of the state space, by its index; nothing when cancelled.
    std::optional<std::vector<double>> buildAll(const BuildOptions& options = {}) const;
    // Only the positions a game from this one can reach; the others stay 0.
    std::vector<double> buildFrom(const SeatPosition& seat, const BuildOptions& options = {}) const;

private:
    bool solveGroups(std::vector<int> groups, std::vector<double>& values,
                     const BuildOptions& options) const;

    const Model& m_model;
};

} // namespace tumbo::strategy
