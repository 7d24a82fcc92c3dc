// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>

namespace tumbo {

// A fixed array indexed 1..N, as seats, dice and board rows are counted.
// Index 0 or N+1 is a programmer error and stops the program at once
// instead of reading a neighbour's value.
template <typename T, int N> class OneBased
{
public:
    static constexpr int size() { return N; }

    T& operator[](int index) { return m_items[checked(index)]; }
    const T& operator[](int index) const { return m_items[checked(index)]; }

    void fill(const T& value) { m_items.fill(value); }
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    bool operator==(const OneBased&) const = default;

private:
    static std::size_t checked(int index)
    {
        if (index < 1 || index > N) {
            std::fprintf(stderr, "tumbo: index %d outside 1..%d\n", index, N);
            std::abort();
        }
        return static_cast<std::size_t>(index - 1);
    }

    std::array<T, N> m_items{};
};

} // namespace tumbo
