// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Coach.h"
#include "Policy.h"

namespace tumbo::strategy {

// Plays as the coach advises: the choice that brings the highest expected final Grand total,
// the strongest play there is.
class BestPolicy : public Policy
{
public:
    BestPolicy(const Model& model, const ValueTable& table) : m_coach(model, table) {}

    void startTurn(const SeatPosition& seat) override;
    Reroll reroll(const DieValues& dice, const DieValues& colours, int rollsLeft) override;
    ChosenEntry entry(const DieValues& dice, const DieValues& colours) override;

private:
    Coach m_coach;
};

} // namespace tumbo::strategy
