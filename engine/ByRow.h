// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardRow.h"
#include "OneBased.h"

namespace tumbo {

// One value per board row, indexed by the row or by its code 1..17.
template <typename T> class ByRow : public OneBased<T, RowCount>
{
public:
    using OneBased<T, RowCount>::operator[];
    T& operator[](BoardRow row) { return (*this)[code(row)]; }
    const T& operator[](BoardRow row) const { return (*this)[code(row)]; }
};

} // namespace tumbo
