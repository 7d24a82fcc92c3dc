// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntryModel.h"

#include "CategoryRules.h"
#include "Rules.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace tumbo::strategy {

// Turns the rules into tables that later lookups read without asking the rules again. The
// constructor stores the sorted dice and row values of the 504 scoring hands, groups the hands
// into classes for each upper row, then tries each hand in the lower rows under the three states
// of the Tumbo cell. findZeroEntries() has to run last: from those tables it works out which
// entries are worth nothing and which hands need no look of their own at them. tumboStateOf() and
// setTumboState() translate between a seat and the three states.
TumboState tumboStateOf(const SeatPosition& seat)
{
    if (!seat.entered[BoardRow::Tumbo])
        return TumboState::Free;
    return seat.scores[BoardRow::Tumbo] == 0 ? TumboState::Zero : TumboState::Scored;
}

// The cell is written before applyTotals() runs, so the totals are made from the new state. Free
// also sets the score back to 0, so an open cell holds no points.
void setTumboState(SeatPosition& seat, TumboState state)
{
    seat.entered[BoardRow::Tumbo] = state != TumboState::Free;
    // Any positive score stands for all: only "0" and "free" change what an entry does.
    seat.scores[BoardRow::Tumbo] = state == TumboState::Scored ? 50 : 0;
    applyTotals(seat);
}

// One Pink die is enough to stand for every mixed hand, since the model separates only mixed from
// one colour. Hands 0 to 251 are mixed, and 252 to 503 repeat the same values in one colour.
DieValues EntryModel::colours(int scoringHand)
{
    DieValues c;
    c.fill(Green);
    if (!isOneColour(scoringHand))
        c[1] = Pink;
    return c;
}

EntryModel::EntryModel(const ValueSets& values)
{
    for (int hand = ValueSets::FirstHand; hand < ValueSets::Count; ++hand)
        m_dice.push_back(values.sortedDice(hand));

    // Row codes start at 1, hence the extra row. Rows that cannot be clicked keep the value 0.
    m_rowValue.assign(static_cast<std::size_t>((RowCount + 1) * ScoringHandCount), 0);
    for (int rowCode = 1; rowCode <= RowCount; ++rowCode) {
        const BoardRow row = rowFromCode(rowCode);
        if (!isClickable(row))
            continue;
        for (int hand = 0; hand < ScoringHandCount; ++hand) {
            const int value = valueInRow(row, dice(hand), colours(hand)).value;
            m_rowValue[static_cast<std::size_t>(rowCode * ScoringHandCount + hand)] = value;
        }
        // Hands h and h + 252 have the same dice, so only the colour can make their values differ.
        for (int hand = 0; hand < ValueSets::HandCount; ++hand) {
            if (rowValue(row, hand) != rowValue(row, hand + ValueSets::HandCount))
                m_colourMatters[static_cast<std::size_t>(rowCode)] = true;
        }
    }

    // With the Tumbo cell at "0" an entry touches nothing but its own row.
    SeatPosition empty;
    setTumboState(empty, TumboState::Zero);
    for (int face = 1; face <= FaceCount; ++face) {
        const BoardRow row = rowFromCode(face);
        std::vector<std::pair<int, bool>> classes;
        auto& classOf = m_classOf[idx(face)];
        for (int hand = 0; hand < ScoringHandCount; ++hand) {
            // Two hands with equal points still part company when only one is five of a kind: a
            // plain hand worth 0 in the row and a five of a kind worth 0 there land in different
            // classes.
            const std::pair<int, bool> key{rowValue(row, hand), fiveOfAKind(hand)};
            auto found = std::find(classes.begin(), classes.end(), key);
            if (found == classes.end()) {
                classes.push_back(key);
                m_classHands[idx(face)].push_back(hand);
                m_classMembers[idx(face)].emplace_back();
                // push_back() may have moved the storage, so the iterator is taken anew before its
                // distance gives the class number.
                found = classes.end() - 1;
            }
            m_classMembers[idx(face)][static_cast<std::size_t>(found - classes.begin())].push_back(
                hand);
            classOf.push_back(static_cast<int>(found - classes.begin()));
            for (int doubled = 0; doubled < 2; ++doubled) {
                const SeatPosition after =
                    enterScore(empty, row, dice(hand), colours(hand), doubled != 0).after;
                int& best = m_bestUpper[idx(face)][static_cast<std::size_t>(doubled)];
                best = std::max(best, after.scores[row]);
            }
        }
        // The largest class count over the faces becomes the stride of m_upperEntrants, so it must
        // be final before findZeroEntries() runs.
        m_maxClasses = std::max(m_maxClasses, upperClassCount(face));
        for (int cls = 0; cls < upperClassCount(face); ++cls) {
            // The first member answers for its whole class. The plain value goes in before the
            // doubled one, as upperValue() expects: class 3 doubled is at 3 * 2 + 1 = 7.
            const int hand = upperClassHand(face, cls);
            for (int doubled = 0; doubled < 2; ++doubled) {
                m_upperValue[idx(face)].push_back(
                    enterScore(empty, row, dice(hand), colours(hand), doubled != 0)
                        .after.scores[row]);
            }
        }
    }

    m_lower.resize(
        static_cast<std::size_t>(TumboStateCount * LowerEntryCount * 2 * ScoringHandCount));
    for (int tumbo = 0; tumbo < TumboStateCount; ++tumbo) {
        SeatPosition seat;
        setTumboState(seat, static_cast<TumboState>(tumbo));
        const int grandBefore = columnTotals(seat.scores).grand;
        for (int lower = 0; lower < LowerEntryCount; ++lower) {
            const BoardRow row = LowerEntryRows[lower];
            // Skipped slots keep gain 0, TumboState::Free and an empty m_leadsTo mask.
            if (!mayEnter(seat, row))
                continue;
            for (int doubled = 0; doubled < 2; ++doubled) {
                for (int hand = 0; hand < ScoringHandCount; ++hand) {
                    const SeatPosition after =
                        enterScore(seat, row, dice(hand), colours(hand), doubled != 0).after;
                    // For state Zero (1), the Dumper (6), doubled, hand 10 the index is ((1 * 7 +
                    // 6) * 2 + 1) * 504 + 10 = 13618. lowerEntry() must use the same order.
                    LowerEntry& entry = m_lower[static_cast<std::size_t>(
                        ((tumbo * LowerEntryCount + lower) * 2 + doubled) * ScoringHandCount +
                        hand)];
                    // Taken from the Grand total and not from the row's score, so that points the
                    // entry brings elsewhere in the column count too.
                    entry.gain =
                        static_cast<std::int16_t>(columnTotals(after.scores).grand - grandBefore);
                    entry.tumboAfter = tumboStateOf(after);
                    // One bit for each state reached by some hand: Zero and Scored together give 2
                    // + 4 = 6.
                    m_leadsTo[static_cast<std::size_t>((tumbo * LowerEntryCount + lower) * 2 +
                                                       doubled)] |=
                        static_cast<std::uint8_t>(1 << static_cast<int>(entry.tumboAfter));
                }
            }
        }
    }
    findZeroEntries();
}

void EntryModel::findZeroEntries()
{
    for (int face = 1; face <= FaceCount; ++face) {
        m_upperZeroClass[idx(face)] = -1;
        for (int cls = 0; cls < upperClassCount(face); ++cls) {
            const int hand = upperClassHand(face, cls);
            // Classes have distinct keys, so at most one can be worth 0 without being five of a
            // kind.
            if (rowValue(rowFromCode(face), hand) == 0 && !fiveOfAKind(hand))
                m_upperZeroClass[idx(face)] = cls;
        }
    }
    m_lowerZeroAfter.fill(-1);
    // Every hand starts out as folding and loses the flag at the first row that speaks against it.
    // The flag covers all lower rows of a Tumbo state at once, so one such row makes the hand look
    // at every entry itself.
    m_folds.assign(static_cast<std::size_t>(TumboStateCount * ScoringHandCount), 1);
    for (int tumbo = 0; tumbo < TumboStateCount; ++tumbo) {
        const TumboState state = static_cast<TumboState>(tumbo);
        for (int lower = 0; lower < LowerEntryCount; ++lower) {
            for (int doubled = 0; doubled < 2; ++doubled) {
                std::int8_t& after = m_lowerZeroAfter[lowerSlot(state, lower, doubled != 0)];
                for (int hand = 0; hand < ScoringHandCount; ++hand) {
                    const LowerEntry& e = lowerEntry(state, lower, doubled != 0, hand);
                    if (rowValue(LowerEntryRows[lower], hand) == 0 && !fiveOfAKind(hand) &&
                        e.gain == 0)
                        after = static_cast<std::int8_t>(e.tumboAfter);
                }
                // No plain hand gets 0 here, so there is no entry for nothing to compare with.
                if (after < 0)
                    continue;
                for (int hand = 0; hand < ScoringHandCount; ++hand) {
                    const LowerEntry& e = lowerEntry(state, lower, doubled != 0, hand);
                    // Folding would overrate a hand that loses points here, and would send one
                    // with another Tumbo state to the wrong position.
                    if (e.gain < 0 || static_cast<std::int8_t>(e.tumboAfter) != after)
                        m_folds[static_cast<std::size_t>(tumbo * ScoringHandCount + hand)] = 0;
                }
            }
        }
        for (int hand = 0; hand < ScoringHandCount; ++hand) {
            if (fiveOfAKind(hand))
                m_folds[static_cast<std::size_t>(tumbo * ScoringHandCount + hand)] = 0;
        }
    }

    m_upperEntrants.resize(static_cast<std::size_t>(TumboStateCount * FaceCount * m_maxClasses));
    m_lowerEntrants.resize(m_lowerZeroAfter.size());
    for (int tumbo = 0; tumbo < TumboStateCount; ++tumbo) {
        const TumboState state = static_cast<TumboState>(tumbo);
        for (int face = 1; face <= FaceCount; ++face) {
            for (int cls = 0; cls < upperClassCount(face); ++cls) {
                auto& entrants = m_upperEntrants[static_cast<std::size_t>(
                    (tumbo * FaceCount + face - 1) * m_maxClasses + cls)];
                for (int hand : upperClassMembers(face, cls)) {
                    // Only the zero class can be left out, and only for hands that fold; its other
                    // members still need their own look.
                    if (cls != upperZeroClass(face) || !foldsZeroEntries(state, hand))
                        entrants.push_back(hand);
                }
            }
        }
        for (int lower = 0; lower < LowerEntryCount; ++lower) {
            for (int doubled = 0; doubled < 2; ++doubled) {
                TumboState zeroAfter;
                const bool hasZero = lowerZeroEntry(state, lower, doubled != 0, zeroAfter);
                auto& entrants = m_lowerEntrants[lowerSlot(state, lower, doubled != 0)];
                // Hands are added in ascending order. GroupEvaluator relies on this to stop at the
                // first one-colour hand.
                for (int hand = 0; hand < ScoringHandCount; ++hand) {
                    const LowerEntry& e = lowerEntry(state, lower, doubled != 0, hand);
                    // A folding hand with a positive gain stays in the list, since that entry may
                    // beat the best entry for nothing.
                    const bool folded = hasZero && e.gain == 0 && e.tumboAfter == zeroAfter &&
                                        foldsZeroEntries(state, hand);
                    if (!folded)
                        entrants.push_back(hand);
                }
            }
        }
    }
}

} // namespace tumbo::strategy
