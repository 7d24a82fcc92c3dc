#pragma once

#include "ComputerPlayers.h"
#include "Model.h"
#include "Policy.h"
#include "TableBuilder.h"
#include "TableSources.h"
#include "ValueTable.h"

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tumbo::strategy {

// The policy a computer player of this strength plays by. The best plays from the coach's
// table and has none without it.
std::unique_ptr<Policy> makePolicy(ComputerStrength strength, const Model& model,
                                   const ValueTable* table);

// The computer players' policies for a run of the program, each made on first need. The best
// plays from the coach's table: read from the first file that holds a good one, else computed
// on a thread of its own and kept in the cache; until the table is there it has no policy.
class ComputerPolicies
{
public:
    struct TableFiles
    {
        std::vector<std::string> files; // read in this order
        std::string cacheFile;          // read last, and where a computed table is kept
    };
    using Compute = std::function<std::optional<ValueTable>(const Model&, const BuildOptions&)>;

    explicit ComputerPolicies(TableFiles sources, Compute compute = computeTable);
    // Stops a computation under way and waits for its thread.
    ~ComputerPolicies();
    ComputerPolicies(const ComputerPolicies&) = delete;
    ComputerPolicies& operator=(const ComputerPolicies&) = delete;

    // Nothing for the best while its table is being made ready; ask again later.
    Policy* policy(ComputerStrength strength);

private:
    const Model& model();
    const ValueTable* table();

    TableFiles m_sources;
    Compute m_compute;
    std::unique_ptr<Model> m_model;
    std::array<std::unique_ptr<Policy>, std::size(ComputerPlayers)> m_policies;
    bool m_tableAsked = false;
    std::optional<ValueTable> m_table;
    // Handed over from the computing thread.
    std::mutex m_computedLock;
    std::optional<ValueTable> m_computed;
    bool m_computing = false;
    std::atomic<bool> m_cancel{false};
    std::thread m_worker;
};

} // namespace tumbo::strategy
