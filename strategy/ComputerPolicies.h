#pragma once

#include "ComputerPlayers.h"
#include "Model.h"
#include "Policy.h"
#include "ValueTable.h"

#include <memory>

namespace tumbo::strategy {

// The policy a computer player of this strength plays by. The best plays from the coach's
// table and has none without it.
std::unique_ptr<Policy> makePolicy(ComputerStrength strength, const Model& model,
                                   const ValueTable* table);

} // namespace tumbo::strategy
