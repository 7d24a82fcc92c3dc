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
    static QString points(double points);
};

} // namespace tumbo
