// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameState.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tumbo::strategy {

inline constexpr int FaceCount = 6;

// How many dice show each face 1..6; index 0 is unused.
using FaceCounts = std::array<std::uint8_t, FaceCount + 1>;

// Every multiset of 0 to 5 die values: the dice kept between rolls, and at five dice the
// hands. Sets are numbered by size, so a set's larger neighbours come after it and the
// hands come last.
class ValueSets
{
public:
    static constexpr int Count = 462;
    static constexpr int HandCount = 252;
    static constexpr int FirstHand = Count - HandCount;

    ValueSets();

    int size(int set) const { return m_size[static_cast<std::size_t>(set)]; }
    const FaceCounts& counts(int set) const { return m_counts[static_cast<std::size_t>(set)]; }
    // The set with one more die showing face; -1 when the set already holds five dice.
    int withDie(int set, int face) const
    {
        return m_with[static_cast<std::size_t>(set * FaceCount + face - 1)];
    }
    // The set with one die of face taken away; -1 when no die shows face.
    int withoutDie(int set, int face) const
    {
        return m_without[static_cast<std::size_t>(set * FaceCount + face - 1)];
    }
    int indexOf(const FaceCounts& counts) const;
    // The chance that five rolled dice show this hand.
    double probability(int hand) const
    {
        return m_probability[static_cast<std::size_t>(hand - FirstHand)];
    }
    // The hand's values as the rules read them: high to low.
    DieValues sortedDice(int hand) const;

private:
    std::vector<FaceCounts> m_counts;
    std::vector<std::uint8_t> m_size;
    std::vector<int> m_with;
    std::vector<int> m_without;
    std::vector<double> m_probability;
    std::vector<int> m_byCode; // indexOf, by the counts read as a number in base 6
};

// 5! / (n1! ... nk!): the orders in which dice of these counts can fall.
double arrangements(const std::uint8_t* counts, int faces);

} // namespace tumbo::strategy
