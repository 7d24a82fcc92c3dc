// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColourSets.h"

#include <algorithm>
#include <cassert>

namespace tumbo::strategy {

namespace {

// Lists every multiset of coloured dice, reduces each to one form shared with its colour swap, and
// numbers what remains by size and code. The constructor then links the sets by adding and
// removing a die, and gives each hand its value sets and its chance. The code map must be filled
// before the links are made, because they are found through indexOf.
std::uint64_t codeOf(const ColouredCounts& counts)
{
    std::uint64_t code = 0;
    // One base-6 digit for each coloured face, as counts run from 0 to 5. Different counts
    // therefore never share a code, and twelve digits fit easily in 64 bits.
    for (std::uint8_t n : counts)
        code = code * (DieCount + 1) + n;
    return code;
}

ColouredCounts swapped(const ColouredCounts& counts)
{
    ColouredCounts other{};
    for (int face = 0; face < FaceCount; ++face) {
        other[static_cast<std::size_t>(face)] = counts[static_cast<std::size_t>(face + FaceCount)];
        other[static_cast<std::size_t>(face + FaceCount)] = counts[static_cast<std::size_t>(face)];
    }
    return other;
}

// Of a set and its colours swapped, the one with the larger code stands for both.
ColouredCounts canonical(const ColouredCounts& counts)
{
    const ColouredCounts other = swapped(counts);
    return codeOf(other) > codeOf(counts) ? other : counts;
}

int sizeOf(const ColouredCounts& counts)
{
    int n = 0;
    for (std::uint8_t c : counts)
        n += c;
    return n;
}

void appendSets(int remaining, int face, ColouredCounts& counts, std::vector<ColouredCounts>& out)
{
    // Dice still remaining here are simply not used, which is how the sets of fewer than five dice
    // arise: 6188 in all, before colour swaps are merged.
    if (face == ColouredFaceCount) {
        out.push_back(counts);
        return;
    }
    for (int n = 0; n <= remaining; ++n) {
        counts[static_cast<std::size_t>(face)] = static_cast<std::uint8_t>(n);
        appendSets(remaining - n, face + 1, counts, out);
    }
    counts[static_cast<std::size_t>(face)] = 0;
}

FaceCounts valuesIn(const ColouredCounts& counts, int from, int to)
{
    FaceCounts values{};
    // Faces 0 and 6 both give value 1, so a range over both colours adds green and pink together.
    for (int face = from; face < to; ++face)
        values[static_cast<std::size_t>(face % FaceCount + 1)] +=
            counts[static_cast<std::size_t>(face)];
    return values;
}

} // namespace

ColourSets::ColourSets(const ValueSets& values)
{
    std::vector<ColouredCounts> all;
    ColouredCounts counts{};
    appendSets(DieCount, 0, counts, all);
    for (ColouredCounts& set : all)
        set = canonical(set);
    // Size comes first so that the hands end up last in one block; the code then puts equal sets
    // side by side, which std::unique needs.
    std::sort(all.begin(), all.end(), [](const ColouredCounts& a, const ColouredCounts& b) {
        const int sa = sizeOf(a);
        const int sb = sizeOf(b);
        return sa != sb ? sa < sb : codeOf(a) < codeOf(b);
    });
    all.erase(std::unique(all.begin(), all.end()), all.end());
    m_counts = std::move(all);

    for (std::size_t set = 0; set < m_counts.size(); ++set) {
        m_size.push_back(static_cast<std::uint8_t>(sizeOf(m_counts[set])));
        m_byCode.emplace(codeOf(m_counts[set]), static_cast<int>(set));
    }
    m_firstHand =
        static_cast<int>(std::find(m_size.begin(), m_size.end(), DieCount) - m_size.begin());

    m_with.assign(m_counts.size() * ColouredFaceCount, -1);
    // Set s owns the entries from m_smallerStart[s] up to m_smallerStart[s + 1], so there is one
    // more start than there are sets.
    m_smallerStart.push_back(0);
    for (int set = 0; set < count(); ++set) {
        std::vector<int> smaller;
        for (int face = 0; face < ColouredFaceCount; ++face) {
            ColouredCounts c = m_counts[static_cast<std::size_t>(set)];
            // A sixth die would make a set that has no number, so hands keep the -1.
            if (size(set) < DieCount) {
                ++c[static_cast<std::size_t>(face)];
                m_with[static_cast<std::size_t>(set * ColouredFaceCount + face)] = indexOf(c);
                --c[static_cast<std::size_t>(face)];
            }
            if (c[static_cast<std::size_t>(face)] > 0) {
                --c[static_cast<std::size_t>(face)];
                const int less = indexOf(c);
                // Different dice can leave the same set: from a green 3 and a pink 3, removing
                // either leaves a single 3, equal under the swap.
                if (std::find(smaller.begin(), smaller.end(), less) == smaller.end())
                    smaller.push_back(less);
            }
        }
        m_smaller.insert(m_smaller.end(), smaller.begin(), smaller.end());
        m_smallerStart.push_back(m_smaller.size());
    }

    const double outcomes = 12.0 * 12 * 12 * 12 * 12;
    for (int hand = m_firstHand; hand < count(); ++hand) {
        const ColouredCounts& c = m_counts[static_cast<std::size_t>(hand)];
        // The order all, green, pink is the one valuesOf, greenOf and pinkOf read by. Green and
        // pink are those of the canonical form, which may be the swap of the dice on the table.
        m_parts.push_back(values.indexOf(valuesIn(c, 0, ColouredFaceCount)));
        m_parts.push_back(values.indexOf(valuesIn(c, 0, FaceCount)));
        m_parts.push_back(values.indexOf(valuesIn(c, FaceCount, ColouredFaceCount)));
        // Five dice never match their own colours swapped, so every hand stands for two.
        assert(c != swapped(c));
        // Five green ones fall in 1 way and five pink ones in 1 more, so that hand has 2 chances
        // in 12^5 = 248832.
        m_probability.push_back(2 * arrangements(c.data(), ColouredFaceCount) / outcomes);
    }
}

// Reduces to canonical form first, so both colourings find the same number. The counts must total
// at most five.
int ColourSets::indexOf(const ColouredCounts& counts) const
{
    const auto found = m_byCode.find(codeOf(canonical(counts)));
    assert(found != m_byCode.end());
    return found->second;
}

} // namespace tumbo::strategy
