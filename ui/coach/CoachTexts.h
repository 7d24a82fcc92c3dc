// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardRow.h"
#include "DecisionLog.h"
#include "GameState.h"
#include "OneBased.h"

#include <QCoreApplication>
#include <QString>

namespace tumbo {

// The coach's words for rows, choices and moments of a turn.
class CoachTexts
{
    Q_DECLARE_TR_FUNCTIONS(CoachTexts)
public:
    static QString rowName(BoardRow row);
    static QString entry(BoardRow row, bool doubled);
    // The dice to roll again, none meaning the dice are entered now.
    static QString reroll(const OneBased<bool, DieCount>& dice);
    // The moment of a turn by the rolls still allowed: 2 after the first roll, 0 after the last.
    static QString moment(int rollsLeft);
    static QString decision(const strategy::Decision& decision);
    // Points as the user's language writes them, to two decimals.
    static QString points(double points);
    static QString whole(int number);
    // How far a choice's expected final score lies below the best one's (difference <= 0):
    // "best" for the best and for what the table cannot tell from it, else the difference,
    // with more decimals where two would show none.
    static QString againstBest(double difference);
    // The same for a screen reader: "best", or "0.02 below the best".
    static QString againstBestSpoken(double difference);
};

} // namespace tumbo
