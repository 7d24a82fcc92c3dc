// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PackedNames.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tumbo {

// Whether name a comes before name b in the Pick Players boxes: alphabetical whatever the letter
// case, so that "ann" sits beside "Ann", and by the exact letters where only the case differs.
bool sortsBefore(std::string_view a, std::string_view b);

// The names the six Pick Players boxes offer, held once for all of them: every name offered in
// the run, each once, in the boxes' order.
class OfferedNames
{
public:
    // Adds the names not offered yet, sorted once, so that a roster of any length is offered at
    // once; true when there were any.
    bool offer(const std::vector<std::string>& names);

    std::size_t size() const { return m_names.size(); }
    // row is 0..size() - 1
    std::string_view operator[](std::size_t row) const { return m_names[row]; }
    // The row of the name with exactly these bytes, or -1.
    std::ptrdiff_t find(std::string_view name) const;

private:
    PackedNames m_names;
};

} // namespace tumbo
