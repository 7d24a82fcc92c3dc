// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Model.h"
#include "Rules.h"
#include "TableBuilder.h"
#include "ValueTable.h"

#include <vector>

namespace tumbo::test {

// The rules as the strategy sees them, asked once for the whole test program.
inline const strategy::Model& sharedModel()
{
    static const strategy::Model model;
    return model;
}

// The worth of the rest of the game from the seat, computed for the positions it can reach.
inline double restOfGame(const SeatPosition& seat)
{
    const strategy::Model& model = sharedModel();
    const std::vector<double> values = strategy::TableBuilder(model).buildFrom(seat);
    return values[model.space().locate(seat)->index];
}

inline double expectedGrand(const SeatPosition& seat)
{
    return columnTotals(seat.scores).grand + restOfGame(seat);
}

// A table holding the positions a game from the seat can reach.
inline strategy::ValueTable tableFrom(const SeatPosition& seat)
{
    const strategy::Model& model = sharedModel();
    return strategy::ValueTable::fromValues(model.space(),
                                            strategy::TableBuilder(model).buildFrom(seat));
}

} // namespace tumbo::test
