// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ValueSets.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace tumbo::strategy {

// A coloured die face: value 1..6 in green (0..5) or pink (6..11).
inline constexpr int ColouredFaceCount = 2 * FaceCount;
constexpr int colouredFace(int value, bool pink)
{
    return value - 1 + (pink ? FaceCount : 0);
}

using ColouredCounts = std::array<std::uint8_t, ColouredFaceCount>;

// Every multiset of 0 to 5 coloured dice, green and pink swapped counting as the same set:
// the rules ask only whether all five dice show one colour, never which one. Numbered by
// size like ValueSets, the hands last.
class ColourSets
{
public:
    ColourSets(const ValueSets& values);

    int count() const { return static_cast<int>(m_size.size()); }
    int firstHand() const { return m_firstHand; }
    int size(int set) const { return m_size[static_cast<std::size_t>(set)]; }
    // The set with one more die of this coloured face; -1 at five dice.
    int withDie(int set, int face) const
    {
        return m_with[static_cast<std::size_t>(set * ColouredFaceCount + face)];
    }
    // The distinct sets one die smaller.
    const int* smallerBegin(int set) const
    {
        return m_smaller.data() + m_smallerStart[static_cast<std::size_t>(set)];
    }
    const int* smallerEnd(int set) const
    {
        return m_smaller.data() + m_smallerStart[static_cast<std::size_t>(set) + 1];
    }
    // Of a hand: all five values, and the values of its green and of its pink dice.
    int valuesOf(int hand) const { return m_parts[partAt(hand)]; }
    int greenOf(int hand) const { return m_parts[partAt(hand) + 1]; }
    int pinkOf(int hand) const { return m_parts[partAt(hand) + 2]; }
    // The chance that five rolled dice show this hand, in either colouring.
    double probability(int hand) const
    {
        return m_probability[static_cast<std::size_t>(hand - m_firstHand)];
    }
    // The set holding these dice; counts of at most five dice.
    int indexOf(const ColouredCounts& counts) const;
    const ColouredCounts& counts(int set) const { return m_counts[static_cast<std::size_t>(set)]; }

private:
    std::size_t partAt(int hand) const { return static_cast<std::size_t>(hand - m_firstHand) * 3; }

    std::vector<ColouredCounts> m_counts;
    std::vector<std::uint8_t> m_size;
    std::vector<int> m_with;
    std::vector<int> m_smaller;
    std::vector<std::size_t> m_smallerStart;
    std::vector<int> m_parts;
    std::vector<double> m_probability;
    std::unordered_map<std::uint64_t, int> m_byCode;
    int m_firstHand = 0;
};

} // namespace tumbo::strategy
