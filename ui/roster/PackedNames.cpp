// SPDX-License-Identifier: GPL-3.0-or-later
#include "PackedNames.h"

namespace tumbo {

std::vector<std::string> PackedNames::toVector() const
{
    std::vector<std::string> names;
    names.reserve(size());
    for (std::size_t i = 0; i < size(); ++i)
        names.emplace_back((*this)[i]);
    return names;
}

} // namespace tumbo
