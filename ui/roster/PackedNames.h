// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tumbo {

// Names kept one after another in one buffer: a roster of a million names takes a few bytes a
// name instead of an object each.
class PackedNames
{
public:
    std::size_t size() const { return m_ends.size(); }
    bool empty() const { return m_ends.empty(); }
    // i is 0..size() - 1
    std::string_view operator[](std::size_t i) const
    {
        const std::size_t begin = i == 0 ? 0 : m_ends[i - 1];
        return std::string_view(m_bytes).substr(begin, m_ends[i] - begin);
    }

    void append(std::string_view name)
    {
        m_bytes.append(name);
        m_ends.push_back(m_bytes.size());
    }
    void reserve(std::size_t names, std::size_t bytes)
    {
        m_ends.reserve(names);
        m_bytes.reserve(bytes);
    }
    std::vector<std::string> toVector() const;

private:
    std::string m_bytes;
    std::vector<std::size_t> m_ends; // where each name ends in m_bytes
};

} // namespace tumbo
