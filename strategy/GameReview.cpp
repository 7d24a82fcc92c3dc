// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameReview.h"

namespace tumbo::strategy {

// Replays logged decisions through the coach and adds up the expected points given up against the
// best choice of each moment. The coach is set to a new position only when the start differs from
// the last one accepted, so the decisions of one turn share its work. A decision whose start the
// coach refuses is skipped and not counted.
GameReview reviewDecisions(const std::vector<Decision>& decisions, Coach& coach)
{
    constexpr double Rounding = 1e-3;
    GameReview review;
    const SeatPosition* started = nullptr;
    for (const Decision& decision : decisions) {
        if (started == nullptr || !(*started == decision.start)) {
            if (!coach.startTurn(decision.start))
                continue;
            started = &decision.start;
        }
        CostlyChoice costly{decision, {}, {}, 0};
        if (decision.kind == Decision::Kind::Keep) {
            const std::vector<KeepChoice> choices =
                coach.keepChoices(decision.dice, decision.colours, decision.rollsLeft);
            costly.bestKeep = choices.front();
            costly.loss = costly.bestKeep.expectedFinal -
                          coach.keepWorth(decision.dice, decision.colours, decision.rollsLeft,
                                          decision.reroll);
        } else {
            const std::vector<EntryChoice> choices =
                coach.entryChoices(decision.dice, decision.colours);
            // The front of the list is taken as the best, so the coach must list its choices best
            // first.
            costly.bestEntry = choices.front();
            for (const EntryChoice& choice : choices) {
                if (choice.row == decision.row && choice.doubled == decision.doubled)
                    costly.loss = costly.bestEntry.expectedFinal - choice.expectedFinal;
            }
        }
        ++review.choices;
        // A loss of 0.0004 still counts in choices, but adds nothing to totalLoss.
        if (costly.loss > Rounding) {
            review.totalLoss += costly.loss;
            review.costly.push_back(costly);
        }
    }
    return review;
}

} // namespace tumbo::strategy
