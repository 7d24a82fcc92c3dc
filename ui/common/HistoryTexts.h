// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "StatFigures.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace tumbo {

// How a player's history reads in the windows that show it: the stat board and the score chart.
class HistoryTexts
{
    Q_DECLARE_TR_FUNCTIONS(HistoryTexts)

public:
    // What a history without a single game shows instead of its figures.
    static QString noGames();

    // A game's date in the locale's short format, the year in full; empty without a date.
    static QString date(const std::optional<CalendarDate>& date);

    // An average with its four decimals after the locale's decimal point ("245,5000" in
    // German); right-aligned in nine characters when padded, as the stat board's fields are.
    static QString average(Average average, bool padded = false);
};

} // namespace tumbo
