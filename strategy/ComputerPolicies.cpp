#include "ComputerPolicies.h"

#include "BeginnerPolicy.h"
#include "BestPolicy.h"
#include "GoodPolicy.h"
#include "TableFile.h"

namespace tumbo::strategy {

std::unique_ptr<Policy> makePolicy(ComputerStrength strength, const Model& model,
                                   const ValueTable* table)
{
    switch (strength) {
    case ComputerStrength::Beginner:
        return std::make_unique<BeginnerPolicy>();
    case ComputerStrength::Good:
        return std::make_unique<GoodPolicy>(model.values(), model.colourSets());
    case ComputerStrength::Best:
        break;
    }
    if (table == nullptr)
        return nullptr;
    return std::make_unique<BestPolicy>(model, *table);
}

ComputerPolicies::ComputerPolicies(TableFiles sources, Compute compute)
    : m_sources(std::move(sources)), m_compute(std::move(compute))
{
}

ComputerPolicies::~ComputerPolicies()
{
    m_cancel = true;
    if (m_worker.joinable())
        m_worker.join();
}

const Model& ComputerPolicies::model()
{
    if (!m_model)
        m_model = std::make_unique<Model>();
    return *m_model;
}

const ValueTable* ComputerPolicies::table()
{
    if (m_table)
        return &*m_table;
    if (!m_tableAsked) {
        m_tableAsked = true;
        std::vector<std::string> files = m_sources.files;
        if (!m_sources.cacheFile.empty())
            files.push_back(m_sources.cacheFile);
        TableLoad load = readFirstTable(files, model());
        if (load.table) {
            m_table = std::move(load.table);
            return &*m_table;
        }
        m_computing = true;
        m_worker = std::thread([this, &model = model()] {
            BuildOptions options;
            options.cancel = &m_cancel;
            std::optional<ValueTable> computed = m_compute(model, options);
            if (computed && !m_sources.cacheFile.empty()) {
                // A table that cannot be kept is still good for this run.
                [[maybe_unused]] const Status kept =
                    writeTableFile(m_sources.cacheFile, *computed, model.rulesFingerprint());
            }
            const std::lock_guard<std::mutex> hold(m_computedLock);
            m_computed = std::move(computed);
            m_computing = false;
        });
        return nullptr;
    }
    const std::lock_guard<std::mutex> hold(m_computedLock);
    if (m_computing || !m_computed)
        return nullptr;
    m_table = std::move(m_computed);
    return &*m_table;
}

Policy* ComputerPolicies::policy(ComputerStrength strength)
{
    std::unique_ptr<Policy>& made = m_policies[static_cast<std::size_t>(strength)];
    if (!made) {
        const ValueTable* best = strength == ComputerStrength::Best ? table() : nullptr;
        made = makePolicy(strength, model(), best);
    }
    return made.get();
}

} // namespace tumbo::strategy
