// SPDX-License-Identifier: GPL-3.0-or-later
#include "GroupEvaluator.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace tumbo::strategy {

namespace {

// Finds the expected worth of a turn for all positions of a group, several lanes at a time.
// start() fixes the group's key and prepares the solver, gatherOptions() looks up where each entry
// leads, fillHandValues() takes the best entry for each finished hand, and the solver works back
// over the rolls. The steps share m_key, m_lanes and m_options and must run in that order. The
// values passed in must already hold the positions one entry further on. entries() reads what
// evaluateChoices() left behind.
constexpr int LowerVectors = LowerEntryCount * 2 * TumboStateCount;

} // namespace

// The three references are kept, so their objects must outlive this one. m_options holds the upper
// vectors first and the 42 lower ones after them.
GroupEvaluator::GroupEvaluator(const StateSpace& space, const EntryModel& model, TurnSolver& solver)
    : m_space(space), m_model(model), m_solver(solver)
{
    m_options.resize(
        static_cast<std::size_t>(FaceCount * model.maxUpperClassCount() * 2 + LowerVectors));
}

// Each face gets room for the largest class count, so faces with fewer classes leave slots that
// are never read.
std::size_t GroupEvaluator::upperAt(int face, int upperClass, bool doubled) const
{
    return static_cast<std::size_t>(((face - 1) * m_model.maxUpperClassCount() + upperClass) * 2 +
                                    (doubled ? 1 : 0));
}

// The last slot is the Dumper doubled with the Tumbo cell scored: (6 * 2 + 1) * 3 + 2 = 41, which
// just fits the 42 lower vectors.
std::size_t GroupEvaluator::lowerAt(int lowerRow, bool doubled, TumboState after) const
{
    return static_cast<std::size_t>(FaceCount * m_model.maxUpperClassCount() * 2 +
                                    (lowerRow * 2 + (doubled ? 1 : 0)) * TumboStateCount +
                                    static_cast<int>(after));
}

// Colour is asked for only if some free row pays for it. Otherwise the 252 mixed hands are enough
// and half of the work falls away.
void GroupEvaluator::start(int group, bool keepChoices)
{
    m_key = StateSpace::groupKey(group);
    bool colours = false;
    for (int face = 1; face <= FaceCount; ++face)
        colours = colours || (m_key.upperFree(face) && m_model.colourMatters(rowFromCode(face)));
    for (int lower = 0; lower < LowerEntryCount; ++lower) {
        colours =
            colours || (m_key.lowerFree(lower) && m_model.colourMatters(LowerEntryRows[lower]));
    }
    m_solver.prepare(colours, keepChoices);
}

void GroupEvaluator::evaluate(int group, const int* lanes, int laneCount,
                              const PositionValues& values, double* turnValues, BuildTimes* times)
{
    start(group, false);
    for (int first = 0; first < laneCount; first += LaneWidth) {
        Stopwatch watch(times != nullptr);
        const int count = std::min(LaneWidth, laneCount - first);
        // A short batch repeats its last lane: every lane is a real position.
        for (int l = 0; l < LaneWidth; ++l)
            m_lanes[l] = lanes[first + std::min(l, count - 1)];
        gatherOptions(m_lanes, values);
        if (times != nullptr)
            watch.lap(times->options);
        fillHandValues();
        if (times != nullptr)
            watch.lap(times->hands);
        m_solver.solve(times);
        // Only the first count results are copied, each to the place its lane has in lanes;
        // repeats are dropped.
        for (int l = 0; l < count; ++l)
            turnValues[first + l] = m_solver.turnValue().lane[l];
    }
}

// Values a single position, repeated in all lanes, and has the solver keep its choices. The
// results stay in m_solver and m_options until the next evaluation overwrites them, so entries()
// has to be called before that.
void GroupEvaluator::evaluateChoices(int group, int lane, const PositionValues& values)
{
    start(group, true);
    std::fill_n(m_lanes, LaneWidth, lane);
    gatherOptions(m_lanes, values);
    fillHandValues();
    m_solver.solve();
}

// Every entry's points and the worth of where it leads, one row over the lanes each.
void GroupEvaluator::gatherOptions(const int* lanes, const PositionValues& values)
{
    const UpperSpace& upper = m_space.upper();
    const int combo = m_key.combo();
    // Once the doubler is used, only the plain entry remains.
    const int doublings = m_key.doublerUsed ? 1 : 2;
    for (int face = 1; face <= FaceCount; ++face) {
        if (!m_key.upperFree(face))
            continue;
        GroupKey next = m_key;
        next.upperMask |= 1 << (face - 1);
        for (int cls = 0; cls < m_model.upperClassCount(face); ++cls) {
            for (int doubled = 0; doubled < doublings; ++doubled) {
                next.doublerUsed = m_key.doublerUsed || doubled != 0;
                int gains[LaneWidth];
                for (int l = 0; l < LaneWidth; ++l) {
                    const UpperSpace::UpperEntry& e =
                        upper.entry(combo, lanes[l], face, cls, doubled != 0, m_key.tumbo);
                    // The Tumbo state after the entry is read for each lane, so lanes of one batch
                    // may lead to different groups.
                    next.tumbo = e.tumboAfter;
                    m_groups[l] = StateSpace::groupId(next);
                    m_indices[l] = m_space.offset(m_groups[l]) + e.lane;
                    gains[l] = e.gain;
                }
                LaneRow& out = m_options[upperAt(face, cls, doubled != 0)];
                double worth[LaneWidth];
                values.gather(m_groups, m_indices, LaneWidth, worth);
                // The gain is the same for all hands of a class, so upper options already include
                // it.
                for (int l = 0; l < LaneWidth; ++l)
                    out.lane[l] = worth[l] + gains[l];
            }
        }
    }
    for (int lower = 0; lower < LowerEntryCount; ++lower) {
        if (!m_key.lowerFree(lower))
            continue;
        for (int doubled = 0; doubled < doublings; ++doubled) {
            const bool spends = doubled != 0 && !m_key.doublerUsed;
            for (int tumbo = 0; tumbo < TumboStateCount; ++tumbo) {
                const TumboState after = static_cast<TumboState>(tumbo);
                // States that no hand can reach are not looked up. Their vectors may hold old
                // numbers, which is harmless because no entry points to them.
                if (!m_model.leadsTo(m_key.tumbo, lower, doubled != 0, after))
                    continue;
                const int group =
                    StateSpace::groupId(m_key.afterLowerEntry(lower, doubled != 0, after));
                const std::size_t base = m_space.offset(group);
                for (int l = 0; l < LaneWidth; ++l) {
                    // Using the doubler in a lower row leaves the upper scores alone but can
                    // change the lane that stands for them, so the lane is translated.
                    const int lane = spends ? upper.laneAfterDoubler(combo, lanes[l]) : lanes[l];
                    m_groups[l] = group;
                    m_indices[l] = base + static_cast<std::size_t>(lane);
                }
                double worth[LaneWidth];
                values.gather(m_groups, m_indices, LaneWidth, worth);
                LaneRow& out = m_options[lowerAt(lower, doubled != 0, after)];
                // Worth only, without points: the gain in a lower row depends on the hand and is
                // added when the hands are filled.
                for (int l = 0; l < LaneWidth; ++l)
                    out.lane[l] = worth[l];
            }
        }
    }
}

// The best entry of every finished hand. Hands that fold their entries for nothing start
// from the best of those; the rest go option by option over the hands, so that the hands'
// rows stay in the nearest cache.
template <typename V> void GroupEvaluator::fillHandValuesAs()
{
    using L = Lanes<V>;
    const int doublings = m_key.doublerUsed ? 1 : 2;
    const int hands = m_solver.colours() ? EntryModel::ScoringHandCount : ValueSets::HandCount;
    const TumboState tumbo = m_key.tumbo;

    L forNothing = L::filled(-std::numeric_limits<double>::infinity());
    for (int face = 1; face <= FaceCount; ++face) {
        const int zero = m_model.upperZeroClass(face);
        if (!m_key.upperFree(face) || zero < 0)
            continue;
        for (int doubled = 0; doubled < doublings; ++doubled)
            forNothing.keepMax(L::of(m_options[upperAt(face, zero, doubled != 0)]));
    }
    for (int lower = 0; lower < LowerEntryCount; ++lower) {
        if (!m_key.lowerFree(lower))
            continue;
        for (int doubled = 0; doubled < doublings; ++doubled) {
            TumboState after;
            // No gain has to be added here, since these entries are worth 0.
            if (m_model.lowerZeroEntry(tumbo, lower, doubled != 0, after))
                forNothing.keepMax(L::of(m_options[lowerAt(lower, doubled != 0, after)]));
        }
    }
    const L nothing = L::filled(-std::numeric_limits<double>::infinity());
    // This also wipes the values of the previous batch. Hands that do not fold start from minus
    // infinity, so that any real entry replaces it.
    for (int hand = 0; hand < hands; ++hand)
        (m_model.foldsZeroEntries(tumbo, hand) ? forNothing : nothing)
            .storeTo(m_solver.handValues(hand));

    for (int face = 1; face <= FaceCount; ++face) {
        if (!m_key.upperFree(face))
            continue;
        for (int cls = 0; cls < m_model.upperClassCount(face); ++cls) {
            for (int doubled = 0; doubled < doublings; ++doubled) {
                const L option = L::of(m_options[upperAt(face, cls, doubled != 0)]);
                for (int hand : m_model.upperEntrants(tumbo, face, cls)) {
                    // The lists are ascending, so without colours the first one-colour hand ends
                    // the loop. Going on would write to hands the solver was not prepared for.
                    if (hand >= hands)
                        break;
                    LaneRow& row = m_solver.handValues(hand);
                    L best = L::of(row);
                    best.keepMax(option);
                    best.storeTo(row);
                }
            }
        }
    }
    for (int lower = 0; lower < LowerEntryCount; ++lower) {
        if (!m_key.lowerFree(lower))
            continue;
        for (int doubled = 0; doubled < doublings; ++doubled) {
            const LaneRow* after[TumboStateCount];
            for (int state = 0; state < TumboStateCount; ++state)
                after[state] =
                    &m_options[lowerAt(lower, doubled != 0, static_cast<TumboState>(state))];
            // Entries of one row lie side by side for all hands, so the pointer to hand 0 can be
            // indexed by hand.
            const EntryModel::LowerEntry* entry =
                &m_model.lowerEntry(tumbo, lower, doubled != 0, 0);
            for (int hand : m_model.lowerEntrants(tumbo, lower, doubled != 0)) {
                if (hand >= hands)
                    break;
                const EntryModel::LowerEntry& e = entry[hand];
                LaneRow& row = m_solver.handValues(hand);
                L best = L::of(row);
                // The hand's own Tumbo state picks the vector, and its gain is added to every lane
                // before the comparison.
                best.keepMaxPlus(L::of(*after[static_cast<int>(e.tumboAfter)]), e.gain);
                best.storeTo(row);
            }
        }
    }
}

#if TUMBO_WIDE_LANES
// flatten draws the template's calls into this function, so that they are compiled for AVX2 as
// well. It may run only on a processor that has AVX2.
__attribute__((target("avx2"), flatten)) void GroupEvaluator::fillHandValuesWide()
{
    fillHandValuesAs<Vector4>();
}
#endif

// The choice between the two widths is made at run time and follows the solver, so both work on
// its rows in the same way.
void GroupEvaluator::fillHandValues()
{
#if TUMBO_WIDE_LANES
    if (m_solver.wideLanes()) {
        fillHandValuesWide();
        return;
    }
#endif
    fillHandValuesAs<Vector2>();
}

// Lists every permitted entry for one hand in board order, plain before doubled, not sorted by
// worth. It reads lane 0 and is meant for use after evaluateChoices(), where all lanes hold the
// same position. No solver row is read, so a one-colour hand can be asked about even if colours
// were not prepared.
std::vector<GroupEvaluator::Entry> GroupEvaluator::entries(int scoringHand) const
{
    std::vector<Entry> list;
    const int doublings = m_key.doublerUsed ? 1 : 2;
    const UpperSpace& upper = m_space.upper();
    for (int face = 1; face <= FaceCount; ++face) {
        if (!m_key.upperFree(face))
            continue;
        const int cls = m_model.upperClassOf(face, scoringHand);
        for (int doubled = 0; doubled < doublings; ++doubled) {
            const int points =
                upper.entry(m_key.combo(), m_lanes[0], face, cls, doubled != 0, m_key.tumbo).gain;
            // The points are already part of this number, unlike in the lower rows below, where
            // the gain is added first.
            const double worth = m_options[upperAt(face, cls, doubled != 0)].lane[0];
            list.push_back({rowFromCode(face), doubled != 0, points, worth});
        }
    }
    for (int lower = 0; lower < LowerEntryCount; ++lower) {
        if (!m_key.lowerFree(lower))
            continue;
        for (int doubled = 0; doubled < doublings; ++doubled) {
            const EntryModel::LowerEntry& e =
                m_model.lowerEntry(m_key.tumbo, lower, doubled != 0, scoringHand);
            const double worth =
                e.gain + m_options[lowerAt(lower, doubled != 0, e.tumboAfter)].lane[0];
            list.push_back({LowerEntryRows[lower], doubled != 0, e.gain, worth});
        }
    }
    return list;
}

} // namespace tumbo::strategy
