// SPDX-License-Identifier: GPL-3.0-or-later
#include "ValueSets.h"

#include <cassert>

namespace tumbo::strategy {

namespace {

// Face 1 is the lowest digit, since the loop ends with it: one die of 1 and two of 2 give 1 + 2 *
// 6 = 13. Each count must be 0 to 5, or two different sets could share a code.
int codeOf(const FaceCounts& counts)
{
    int code = 0;
    for (int face = FaceCount; face >= 1; --face)
        code = code * (DieCount + 1) + counts[static_cast<std::size_t>(face)];
    return code;
}

int sizeOf(const FaceCounts& counts)
{
    int n = 0;
    for (int face = 1; face <= FaceCount; ++face)
        n += counts[static_cast<std::size_t>(face)];
    return n;
}

// All sets of a size, in a fixed order: counts of face 1 first.
void appendSetsOfSize(int remaining, int face, FaceCounts& counts, std::vector<FaceCounts>& out)
{
    // Past the last face, only a choice that has placed all the dice is a set.
    if (face > FaceCount) {
        if (remaining == 0)
            out.push_back(counts);
        return;
    }
    // Counting down puts the sets richest in the low faces first: size 2 starts with two 1s, then
    // a 1 and a 2.
    for (int n = remaining; n >= 0; --n) {
        counts[static_cast<std::size_t>(face)] = static_cast<std::uint8_t>(n);
        appendSetsOfSize(remaining - n, face + 1, counts, out);
    }
    counts[static_cast<std::size_t>(face)] = 0;
}

} // namespace

double arrangements(const std::uint8_t* counts, int faces)
{
    static constexpr double factorial[] = {1, 1, 2, 6, 24, 120};
    // The count starts from five dice, so the counts must add up to five: 2, 2 and 1 give 120 / 2
    // / 2 / 1 = 30.
    double orders = factorial[DieCount];
    for (int i = 0; i < faces; ++i)
        orders /= factorial[counts[i]];
    return orders;
}

ValueSets::ValueSets()
{
    // Going up by size gives the empty set number 0 and the hands 210 to 461.
    for (int size = 0; size <= DieCount; ++size) {
        FaceCounts counts{};
        appendSetsOfSize(size, 1, counts, m_counts);
    }
    assert(static_cast<int>(m_counts.size()) == Count);

    int codes = 1;
    for (int face = 1; face <= FaceCount; ++face)
        codes *= DieCount + 1;
    // The table has 6^6 = 46656 places. Those whose counts add up to more than five dice stay -1.
    m_byCode.assign(static_cast<std::size_t>(codes), -1);
    for (int set = 0; set < Count; ++set) {
        m_size.push_back(
            static_cast<std::uint8_t>(sizeOf(m_counts[static_cast<std::size_t>(set)])));
        m_byCode[static_cast<std::size_t>(codeOf(m_counts[static_cast<std::size_t>(set)]))] = set;
    }

    m_with.assign(static_cast<std::size_t>(Count * FaceCount), -1);
    m_without.assign(static_cast<std::size_t>(Count * FaceCount), -1);
    // This needs a second pass, because indexOf can find a neighbour only once every set is in
    // m_byCode.
    for (int set = 0; set < Count; ++set) {
        for (int face = 1; face <= FaceCount; ++face) {
            FaceCounts c = counts(set);
            const std::size_t at = static_cast<std::size_t>(set * FaceCount + face - 1);
            if (size(set) < DieCount) {
                ++c[static_cast<std::size_t>(face)];
                m_with[at] = indexOf(c);
                // The added die is taken back, so that the removal below starts from the set
                // itself.
                --c[static_cast<std::size_t>(face)];
            }
            if (c[static_cast<std::size_t>(face)] > 0) {
                --c[static_cast<std::size_t>(face)];
                m_without[at] = indexOf(c);
            }
        }
    }

    const double outcomes = 6.0 * 6 * 6 * 6 * 6;
    // Five equal dice get 1 / 7776, a hand of five different values 120 / 7776.
    for (int hand = FirstHand; hand < Count; ++hand)
        m_probability.push_back(arrangements(counts(hand).data() + 1, FaceCount) / outcomes);
}

int ValueSets::indexOf(const FaceCounts& counts) const
{
    return m_byCode[static_cast<std::size_t>(codeOf(counts))];
}

DieValues ValueSets::sortedDice(int hand) const
{
    DieValues dice;
    // Places in DieValues are filled from 1, not 0.
    int die = 1;
    const FaceCounts& c = counts(hand);
    for (int face = FaceCount; face >= 1; --face) {
        for (int n = 0; n < c[static_cast<std::size_t>(face)]; ++n)
            dice[die++] = static_cast<std::uint8_t>(face);
    }
    return dice;
}

} // namespace tumbo::strategy
