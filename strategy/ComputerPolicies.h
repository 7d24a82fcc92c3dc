// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ColourSets.h"
#include "ComputerPlayers.h"
#include "Model.h"
#include "Policy.h"
#include "ValueSets.h"
#include "ValueTable.h"

#include <array>
#include <functional>
#include <memory>

namespace tumbo::strategy {

// The coach's rules and table, once its table is ready; both null before.
struct CoachParts
{
    const Model* model = nullptr;
    const ValueTable* table = nullptr;
};

// The policies the computer players play by, each made on first need. The best plays from the
// coach's table, which it asks for as it is needed, and has no policy until the table is there.
class ComputerPolicies
{
public:
    using CoachSource = std::function<CoachParts()>;

    explicit ComputerPolicies(CoachSource coach) : m_coach(std::move(coach)) {}

    // Nothing for the best while the coach's table is being made ready; ask again later.
    Policy* policy(ComputerStrength strength);

private:
    CoachSource m_coach;
    // What the good player plans its turns over, made with it.
    std::unique_ptr<ValueSets> m_values;
    std::unique_ptr<ColourSets> m_sets;
    std::array<std::unique_ptr<Policy>, std::size(ComputerPlayers)> m_policies;
};

} // namespace tumbo::strategy
