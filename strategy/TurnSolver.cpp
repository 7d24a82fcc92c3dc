// SPDX-License-Identifier: GPL-3.0-or-later
#include "TurnSolver.h"

#include <algorithm>
#include <cassert>

namespace tumbo::strategy {

namespace {

// Fills every set below the hands with the average over one more die.
template <typename V> void averageOverOneDie(const ValueSets& values, LaneRow* k)
{
    using L = Lanes<V>;
    for (int set = ValueSets::FirstHand - 1; set >= 0; --set) {
        L sum = L::zero();
        for (int face = 1; face <= FaceCount; ++face)
            sum.add(L::of(k[values.withDie(set, face)]));
        sum.scale(1.0 / 6);
        sum.storeTo(k[set]);
    }
}

// best[set]: the best of k over the set and all its subsets; best may be k itself.
template <typename V> void bestOverSubsets(const ValueSets& values, const LaneRow* k, LaneRow* best)
{
    using L = Lanes<V>;
    for (int set = 0; set < ValueSets::Count; ++set) {
        L out = L::of(k[set]);
        for (int face = 1; face <= FaceCount; ++face) {
            const int smaller = values.withoutDie(set, face);
            if (smaller >= 0)
                out.keepMax(L::of(best[smaller]));
        }
        out.storeTo(best[set]);
    }
}

// The worth of every keep before the last roll, from the worth of the finished hands.
template <typename V> void lastRoll(const TurnSolver::Tables& t)
{
    using L = Lanes<V>;
    const ValueSets& values = *t.values;
    averageOverOneDie<V>(values, t.mixed);
    if (t.colours) {
        // A kept set of one colour stays so when a new die matches it, an even chance
        // (always, when nothing is kept).
        for (int set = ValueSets::FirstHand - 1; set >= 0; --set) {
            L sum = L::zero();
            for (int face = 1; face <= FaceCount; ++face) {
                const int larger = values.withDie(set, face);
                sum.add(L::of(t.oneColour[larger]));
                if (set != 0)
                    sum.add(L::of(t.mixed[larger]));
            }
            sum.scale(set == 0 ? 1.0 / 6 : 1.0 / 12);
            sum.storeTo(t.oneColour[set]);
        }
        bestOverSubsets<V>(values, t.oneColour, t.bestOneColour);
    }
    bestOverSubsets<V>(values, t.mixed, t.bestMixed);
}

// The worth of every keep after the first roll, and of the turn before it.
template <typename V> void firstRolls(const TurnSolver::Tables& t)
{
    using L = Lanes<V>;
    L turn = L::zero();
    if (!t.colours) {
        const ValueSets& values = *t.values;
        for (int hand = ValueSets::FirstHand; hand < ValueSets::Count; ++hand)
            t.second[hand] = t.bestMixed[hand];
        averageOverOneDie<V>(values, t.second);
        bestOverSubsets<V>(values, t.second, t.bestSecond);
        for (int hand = ValueSets::FirstHand; hand < ValueSets::Count; ++hand) {
            L v = L::of(t.bestSecond[hand]);
            v.scale(values.probability(hand));
            turn.add(v);
        }
        turn.storeTo(*t.turn);
        return;
    }
    // After the second roll the best keep is of mixed colours, or among the green dice, or
    // among the pink ones.
    const ColourSets& cs = *t.colourSets;
    for (int hand = cs.firstHand(); hand < cs.count(); ++hand) {
        L best = L::of(t.bestMixed[cs.valuesOf(hand)]);
        best.keepMax(L::of(t.bestOneColour[cs.greenOf(hand)]));
        best.keepMax(L::of(t.bestOneColour[cs.pinkOf(hand)]));
        best.storeTo(t.second[hand]);
    }
    for (int set = cs.firstHand() - 1; set >= 0; --set) {
        L sum = L::zero();
        for (int face = 0; face < ColouredFaceCount; ++face)
            sum.add(L::of(t.second[cs.withDie(set, face)]));
        sum.scale(1.0 / 12);
        sum.storeTo(t.second[set]);
    }
    for (int set = 0; set < cs.count(); ++set) {
        L best = L::of(t.second[set]);
        for (const int* s = cs.smallerBegin(set); s != cs.smallerEnd(set); ++s)
            best.keepMax(L::of(t.bestSecond[*s]));
        best.storeTo(t.bestSecond[set]);
    }
    for (int hand = cs.firstHand(); hand < cs.count(); ++hand) {
        L v = L::of(t.bestSecond[hand]);
        v.scale(cs.probability(hand));
        turn.add(v);
    }
    turn.storeTo(*t.turn);
}

#if TUMBO_WIDE_LANES
__attribute__((target("avx2"), flatten)) void lastRollWide(const TurnSolver::Tables& t)
{
    lastRoll<Vector4>(t);
}
__attribute__((target("avx2"), flatten)) void firstRollsWide(const TurnSolver::Tables& t)
{
    firstRolls<Vector4>(t);
}
#endif

} // namespace

TurnSolver::TurnSolver(const ValueSets& values, const ColourSets& colours, bool wideLanes)
    : m_values(values), m_colourSets(colours), m_wideLanes(wideLanes && TUMBO_WIDE_LANES)
{
    m_mixed.resize(ValueSets::Count);
    m_oneColour.resize(ValueSets::Count);
    m_second.resize(static_cast<std::size_t>(std::max(colours.count(), ValueSets::Count)));
    m_turn.resize(1);
    m_mixedHands = m_mixed.data() + ValueSets::FirstHand;
    m_oneColourHands = m_oneColour.data() + ValueSets::FirstHand;
}

void TurnSolver::prepare(bool colours, bool keepChoices)
{
    m_colours = colours;
    m_keepChoices = keepChoices;
    if (keepChoices) {
        m_bestMixedRows.resize(m_mixed.size());
        m_bestOneColourRows.resize(m_oneColour.size());
        m_bestSecondRows.resize(m_second.size());
    }
    m_tables = Tables{&m_values,
                      &m_colourSets,
                      colours,
                      m_mixed.data(),
                      m_oneColour.data(),
                      keepChoices ? m_bestMixedRows.data() : m_mixed.data(),
                      keepChoices ? m_bestOneColourRows.data() : m_oneColour.data(),
                      m_second.data(),
                      keepChoices ? m_bestSecondRows.data() : m_second.data(),
                      m_turn.data()};
}

const LaneRow& TurnSolver::keepAfterFirstRoll(int set) const
{
    assert(m_keepChoices);
    return m_second[static_cast<std::size_t>(set)];
}

const LaneRow& TurnSolver::keepAfterSecondRoll(int valueSet, bool oneColour) const
{
    assert(m_keepChoices);
    const auto& rows = m_colours && oneColour ? m_oneColour : m_mixed;
    return rows[static_cast<std::size_t>(valueSet)];
}

void TurnSolver::solve(BuildTimes* times)
{
    Stopwatch watch(times != nullptr);
    BuildTimes ignored;
    BuildTimes& into = times != nullptr ? *times : ignored;
#if TUMBO_WIDE_LANES
    if (m_wideLanes) {
        lastRollWide(m_tables);
        watch.lap(into.lastRoll);
        firstRollsWide(m_tables);
        watch.lap(into.firstRolls);
        return;
    }
#endif
    lastRoll<Vector2>(m_tables);
    watch.lap(into.lastRoll);
    firstRolls<Vector2>(m_tables);
    watch.lap(into.firstRolls);
}

} // namespace tumbo::strategy
