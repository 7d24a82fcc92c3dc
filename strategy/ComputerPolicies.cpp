#include "ComputerPolicies.h"

#include "BeginnerPolicy.h"
#include "BestPolicy.h"
#include "GoodPolicy.h"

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

} // namespace tumbo::strategy
