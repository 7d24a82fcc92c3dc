// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComputerPolicies.h"

#include "BeginnerPolicy.h"
#include "BestPolicy.h"
#include "GoodPolicy.h"

namespace tumbo::strategy {

// Makes the policy for a strength on its first request and returns that same object afterwards,
// still owned here. made refers to the slot in m_policies, so assigning it fills the cache.
Policy* ComputerPolicies::policy(ComputerStrength strength)
{
    std::unique_ptr<Policy>& made = m_policies[static_cast<std::size_t>(strength)];
    if (made)
        return made.get();
    switch (strength) {
    case ComputerStrength::Beginner:
        made = std::make_unique<BeginnerPolicy>();
        break;
    case ComputerStrength::Good:
        m_values = std::make_unique<ValueSets>();
        m_sets = std::make_unique<ColourSets>(*m_values);
        made = std::make_unique<GoodPolicy>(*m_values, *m_sets);
        break;
    case ComputerStrength::Best:
        // Without a table the slot stays null, so the next call asks the coach again.
        if (const CoachParts coach = m_coach(); coach.table != nullptr)
            made = std::make_unique<BestPolicy>(*coach.model, *coach.table);
        break;
    }
    return made.get();
}

} // namespace tumbo::strategy
