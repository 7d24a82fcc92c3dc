// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableBuilder.h"

#include "GroupEvaluator.h"
#include "Processors.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <thread>

namespace tumbo::strategy {

namespace {

class ArrayValues : public PositionValues
{
public:
    explicit ArrayValues(const std::vector<double>& values) : m_values(values) {}
    void gather(const int*, const std::size_t* indices, int count, double* out) const override
    {
        for (int i = 0; i < count; ++i)
            out[i] = m_values[indices[i]];
    }

private:
    const std::vector<double>& m_values;
};

// One thread's room to solve in.
struct Worker
{
    Worker(const Model& model, bool wideLanes)
        : solver(model.values(), model.colourSets(), wideLanes),
          evaluator(model.space(), model.entries(), solver)
    {
    }
    TurnSolver solver;
    GroupEvaluator evaluator;
    BuildTimes times;
    std::vector<int> lanes;
};

// The groups a turn from this one can lead to.
std::vector<int> nextGroups(const Model& model, int group)
{
    const GroupKey key = StateSpace::groupKey(group);
    const UpperSpace& upper = model.upper();
    const EntryModel& entries = model.entries();
    std::vector<int> next;
    const int doublings = key.doublerUsed ? 1 : 2;
    for (int face = 1; face <= FaceCount; ++face) {
        if (!key.upperFree(face))
            continue;
        for (int doubled = 0; doubled < doublings; ++doubled) {
            GroupKey after = key;
            after.upperMask |= 1 << (face - 1);
            after.doublerUsed = key.doublerUsed || doubled != 0;
            for (int lane = 0; lane < upper.laneCount(key.combo()); ++lane) {
                for (int cls = 0; cls < entries.upperClassCount(face); ++cls) {
                    after.tumbo = upper.entry(key.combo(), lane, face, cls, doubled != 0, key.tumbo)
                                      .tumboAfter;
                    next.push_back(StateSpace::groupId(after));
                }
            }
        }
    }
    for (int lower = 0; lower < LowerEntryCount; ++lower) {
        if (!key.lowerFree(lower))
            continue;
        for (int doubled = 0; doubled < doublings; ++doubled) {
            for (int tumbo = 0; tumbo < TumboStateCount; ++tumbo) {
                const TumboState state = static_cast<TumboState>(tumbo);
                if (!entries.leadsTo(key.tumbo, lower, doubled != 0, state))
                    continue;
                next.push_back(
                    StateSpace::groupId(key.afterLowerEntry(lower, doubled != 0, state)));
            }
        }
    }
    std::sort(next.begin(), next.end());
    next.erase(std::unique(next.begin(), next.end()), next.end());
    return next;
}

} // namespace

std::optional<std::vector<double>> TableBuilder::buildAll(const BuildOptions& options) const
{
    std::vector<int> groups(StateSpace::GroupCount);
    for (int group = 0; group < StateSpace::GroupCount; ++group)
        groups[static_cast<std::size_t>(group)] = group;
    std::vector<double> values(m_model.space().stateCount(), 0.0);
    if (!solveGroups(std::move(groups), values, options))
        return std::nullopt;
    return values;
}

std::vector<double> TableBuilder::buildFrom(const SeatPosition& seat,
                                            const BuildOptions& options) const
{
    std::vector<double> values(m_model.space().stateCount(), 0.0);
    const std::optional<StateRef> root = m_model.space().locate(seat);
    if (!root)
        return values;
    std::vector<bool> seen(StateSpace::GroupCount, false);
    std::deque<int> queue{root->group};
    seen[static_cast<std::size_t>(root->group)] = true;
    std::vector<int> groups;
    while (!queue.empty()) {
        const int group = queue.front();
        queue.pop_front();
        groups.push_back(group);
        for (int next : nextGroups(m_model, group)) {
            if (!seen[static_cast<std::size_t>(next)]) {
                seen[static_cast<std::size_t>(next)] = true;
                queue.push_back(next);
            }
        }
    }
    [[maybe_unused]] const bool done = solveGroups(std::move(groups), values, options);
    return values;
}

bool TableBuilder::solveGroups(std::vector<int> groups, std::vector<double>& values,
                               const BuildOptions& options) const
{
    const StateSpace& space = m_model.space();
    std::erase_if(groups,
                  [](int g) { return StateSpace::turnsLeft(StateSpace::groupKey(g)) == 0; });
    std::stable_sort(groups.begin(), groups.end(), [](int a, int b) {
        return StateSpace::turnsLeft(StateSpace::groupKey(a)) <
               StateSpace::turnsLeft(StateSpace::groupKey(b));
    });
    std::size_t totalStates = 0;
    for (int group : groups)
        totalStates += static_cast<std::size_t>(space.laneCount(group));

    const int threads = options.threads > 0 ? options.threads : availableProcessors();
    std::vector<std::unique_ptr<Worker>> workers;
    for (int t = 0; t < threads; ++t)
        workers.push_back(std::make_unique<Worker>(m_model, options.wideLanes));

    const ArrayValues source(values);
    std::atomic<std::size_t> statesDone{0};
    std::atomic<bool> stopped{false};
    const auto cancelled = [&] {
        if (options.cancel != nullptr && options.cancel->load(std::memory_order_relaxed))
            stopped = true;
        return stopped.load(std::memory_order_relaxed);
    };
    double reported = -1;
    const auto report = [&] {
        if (!options.progress || totalStates == 0)
            return;
        const double share =
            static_cast<double>(statesDone.load()) / static_cast<double>(totalStates);
        if (share - reported >= 0.001 || share >= 1.0) {
            reported = share;
            options.progress(share);
        }
    };

    std::size_t levelBegin = 0;
    while (levelBegin < groups.size() && !cancelled()) {
        const int level = StateSpace::turnsLeft(StateSpace::groupKey(groups[levelBegin]));
        std::size_t levelEnd = levelBegin;
        while (levelEnd < groups.size() &&
               StateSpace::turnsLeft(StateSpace::groupKey(groups[levelEnd])) == level)
            ++levelEnd;

        std::atomic<std::size_t> nextGroup{levelBegin};
        const auto work = [&](Worker& worker, bool reporting) {
            for (;;) {
                if (cancelled())
                    return;
                const std::size_t at = nextGroup++;
                if (at >= levelEnd)
                    return;
                const int group = groups[at];
                const int lanes = space.laneCount(group);
                worker.lanes.resize(static_cast<std::size_t>(lanes));
                for (int lane = 0; lane < lanes; ++lane)
                    worker.lanes[static_cast<std::size_t>(lane)] = lane;
                worker.evaluator.evaluate(group, worker.lanes.data(), lanes, source,
                                          values.data() + space.offset(group),
                                          options.times != nullptr ? &worker.times : nullptr);
                statesDone += static_cast<std::size_t>(lanes);
                if (reporting)
                    report();
            }
        };
        std::vector<std::thread> running;
        for (std::size_t t = 1; t < workers.size(); ++t)
            running.emplace_back(work, std::ref(*workers[t]), false);
        work(*workers[0], true);
        for (std::thread& thread : running)
            thread.join();
        report();
        levelBegin = levelEnd;
    }
    if (options.times != nullptr) {
        for (const auto& worker : workers)
            *options.times += worker->times;
    }
    return !cancelled();
}

} // namespace tumbo::strategy
