// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardRow.h"
#include "Position.h"
#include "ValueSets.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tumbo::strategy {

// The Tumbo cell as the rest of a game sees it: free, scored 0 (no bonus any more), or
// holding points (bonuses go on).
enum class TumboState : std::uint8_t
{
    Free,
    Zero,
    Scored,
};
inline constexpr int TumboStateCount = 3;

TumboState tumboStateOf(const SeatPosition& seat);
void setTumboState(SeatPosition& seat, TumboState state);

// The rows below the upper section that take an entry, in board order.
inline constexpr BoardRow LowerEntryRows[] = {
    BoardRow::ThreeOfAKind, BoardRow::FourOfAKind, BoardRow::FullHouse, BoardRow::Flush,
    BoardRow::Straight,     BoardRow::Tumbo,       BoardRow::Dumper,
};
inline constexpr int LowerEntryCount = 7;
inline constexpr int LowerTumbo = 5;  // Tumbo's place in LowerEntryRows
inline constexpr int LowerDumper = 6; // the Dumper's

// What the rules make of the dice at the end of a turn, asked of the rules once for every
// finished hand. A scoring hand is one of the 252 value hands, its dice of mixed colours or
// all of one colour.
class EntryModel
{
public:
    static constexpr int ScoringHandCount = 2 * ValueSets::HandCount;

    explicit EntryModel(const ValueSets& values);

    static int scoringHand(int valueHand, bool oneColour)
    {
        return valueHand - ValueSets::FirstHand + (oneColour ? ValueSets::HandCount : 0);
    }
    static bool isOneColour(int scoringHand) { return scoringHand >= ValueSets::HandCount; }
    static int valueHandOf(int scoringHand)
    {
        return scoringHand % ValueSets::HandCount + ValueSets::FirstHand;
    }
    const DieValues& dice(int scoringHand) const
    {
        return m_dice[static_cast<std::size_t>(scoringHand % ValueSets::HandCount)];
    }
    static DieValues colours(int scoringHand);

    int rowValue(BoardRow row, int scoringHand) const
    {
        return m_rowValue[static_cast<std::size_t>(code(row) * ScoringHandCount + scoringHand)];
    }
    bool fiveOfAKind(int scoringHand) const
    {
        const DieValues& d = dice(scoringHand);
        return d[1] == d[DieCount];
    }
    // Whether any hand is worth more in the row for being of one colour.
    bool colourMatters(BoardRow row) const
    {
        return m_colourMatters[static_cast<std::size_t>(code(row))];
    }

    // The hands an upper row tells apart: by their worth in the row and by five of a kind.
    int upperClassCount(int face) const { return static_cast<int>(m_classHands[idx(face)].size()); }
    int upperClassOf(int face, int scoringHand) const
    {
        return m_classOf[idx(face)][static_cast<std::size_t>(scoringHand)];
    }
    int upperClassHand(int face, int upperClass) const
    {
        return m_classHands[idx(face)][static_cast<std::size_t>(upperClass)];
    }
    // The hands of a class, those of mixed colours first.
    const std::vector<int>& upperClassMembers(int face, int upperClass) const
    {
        return m_classMembers[idx(face)][static_cast<std::size_t>(upperClass)];
    }
    int maxUpperClassCount() const { return m_maxClasses; }
    // What an entry of a hand of the class puts into the upper row of face.
    int upperValue(int face, int upperClass, bool doubled) const
    {
        return m_upperValue[idx(face)]
                           [static_cast<std::size_t>(upperClass * 2 + (doubled ? 1 : 0))];
    }
    // The most an entry in the upper row of face can put there.
    int bestUpperValue(int face, bool doubled) const
    {
        return m_bestUpper[idx(face)][doubled ? 1 : 0];
    }

    struct LowerEntry
    {
        std::int16_t gain = 0; // added to the Grand total
        TumboState tumboAfter = TumboState::Free;
    };
    // Entering a hand in a lower row does not depend on the upper section or the other
    // lower rows, only on the Tumbo cell.
    const LowerEntry& lowerEntry(TumboState tumbo, int lowerRow, bool doubled,
                                 int scoringHand) const
    {
        return m_lower[static_cast<std::size_t>(
            ((static_cast<int>(tumbo) * LowerEntryCount + lowerRow) * 2 + (doubled ? 1 : 0)) *
                ScoringHandCount +
            scoringHand)];
    }

    // Entries worth nothing. Most hands are worth 0 in most rows, and such an entry leads to
    // the same position whatever the hand: one best "entry for nothing" serves them all.
    // The class of hands worth 0 in the upper row of face (none: -1).
    int upperZeroClass(int face) const { return m_upperZeroClass[idx(face)]; }
    // Where an entry worth 0 in a lower row leaves the Tumbo cell; false when every hand
    // scores there (the Dumper).
    bool lowerZeroEntry(TumboState tumbo, int lowerRow, bool doubled, TumboState& after) const
    {
        const std::int8_t state = m_lowerZeroAfter[lowerSlot(tumbo, lowerRow, doubled)];
        after = static_cast<TumboState>(state < 0 ? 0 : state);
        return state >= 0;
    }
    // Hands whose every entry is at least the entry for nothing in its row: their best entry
    // is the best of their scoring entries and of the best entry for nothing. An upper row
    // with more points never leads anywhere worse; five of a kind may change the Tumbo cell
    // and is asked in full.
    bool foldsZeroEntries(TumboState tumbo, int scoringHand) const
    {
        return m_folds[static_cast<std::size_t>(static_cast<int>(tumbo) * ScoringHandCount +
                                                scoringHand)] != 0;
    }

    // The hands that need their own look at an entry: all but those that fold it.
    const std::vector<int>& upperEntrants(TumboState tumbo, int face, int upperClass) const
    {
        return m_upperEntrants[static_cast<std::size_t>(
            (static_cast<int>(tumbo) * FaceCount + face - 1) * m_maxClasses + upperClass)];
    }
    const std::vector<int>& lowerEntrants(TumboState tumbo, int lowerRow, bool doubled) const
    {
        return m_lowerEntrants[lowerSlot(tumbo, lowerRow, doubled)];
    }

    // Whether some hand entered so leaves the Tumbo cell in the state after.
    bool leadsTo(TumboState tumbo, int lowerRow, bool doubled, TumboState after) const
    {
        return (m_leadsTo[static_cast<std::size_t>(
                    (static_cast<int>(tumbo) * LowerEntryCount + lowerRow) * 2 +
                    (doubled ? 1 : 0))] >>
                    static_cast<int>(after) &
                1) != 0;
    }

private:
    static std::size_t idx(int face) { return static_cast<std::size_t>(face - 1); }
    static std::size_t lowerSlot(TumboState tumbo, int lowerRow, bool doubled)
    {
        return static_cast<std::size_t>((static_cast<int>(tumbo) * LowerEntryCount + lowerRow) * 2 +
                                        (doubled ? 1 : 0));
    }
    void findZeroEntries();

    std::vector<DieValues> m_dice;
    std::vector<int> m_rowValue;
    std::array<bool, RowCount + 1> m_colourMatters{};
    std::array<std::vector<int>, FaceCount> m_classOf;
    std::array<std::vector<int>, FaceCount> m_classHands;
    std::array<std::vector<std::vector<int>>, FaceCount> m_classMembers;
    std::array<std::array<int, 2>, FaceCount> m_bestUpper{};
    std::array<std::vector<int>, FaceCount> m_upperValue;
    int m_maxClasses = 0;
    std::vector<LowerEntry> m_lower;
    std::array<std::uint8_t, TumboStateCount * LowerEntryCount * 2> m_leadsTo{};
    std::array<int, FaceCount> m_upperZeroClass{};
    std::array<std::int8_t, TumboStateCount * LowerEntryCount * 2> m_lowerZeroAfter{};
    std::vector<std::uint8_t> m_folds;
    std::vector<std::vector<int>> m_upperEntrants;
    std::vector<std::vector<int>> m_lowerEntrants;
};

} // namespace tumbo::strategy
