// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Policy.h"

namespace tumbo::strategy {

// Plays as someone new to the game: keeps the dice of its commonest value and rolls the rest
// until the dice score well somewhere, enters them where they score most now, and doubles only
// a big entry. It never plans for the upper bonus.
class BeginnerPolicy : public Policy
{
public:
    // Rolling stops once a free row takes at least this much.
    static constexpr int GoodEnough = 25;
    // The doubler goes on an entry worth at least this much undoubled.
    static constexpr int WorthDoubling = 40;

    void startTurn(const SeatPosition& seat) override { m_seat = seat; }
    Reroll reroll(const DieValues& dice, const DieValues& colours, int rollsLeft) override;
    ChosenEntry entry(const DieValues& dice, const DieValues& colours) override;

private:
    struct Scoring
    {
        BoardRow row = BoardRow::Ones;
        int points = 0; // added to the Grand total now, bonuses included
    };
    // The row the dice score most in now; of equal ones, the first on the board.
    Scoring bestNow(const DieValues& dice, const DieValues& colours) const;

    SeatPosition m_seat;
};

} // namespace tumbo::strategy
