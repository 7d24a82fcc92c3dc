// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CellRow.h"
#include "ReferenceExpectimax.h"
#include "SharedModel.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tumbo::test {

// A position near the end of a seat's game, named for what makes it worth checking.
struct LateCase
{
    const char* name;
    const char* cells; // Ones .. Dumper, as columnFromCells reads them
    int dumpersLeft;
    bool doublerUsed;
};

inline void PrintTo(const LateCase& c, std::ostream* os)
{
    *os << c.name;
}

// The table's expected final score of the position is the plain expectimax's.
inline void expectAgreesWithPlainExpectimax(const LateCase& c)
{
    const SeatPosition seat = columnFromCells(c.cells, c.dumpersLeft, c.doublerUsed);
    ReferenceExpectimax reference;
    EXPECT_NEAR(reference.expectedGrand(seat), expectedGrand(seat), 1e-4);
}

} // namespace tumbo::test
