// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScoreHistoryChart.h"

#include <QList>
#include <QPointF>

namespace tumbo {

// The points that draw the series, game number from 1 and value, in the order of the games.
QList<QPointF> drawnPoints(const ReducedSeries& series);

} // namespace tumbo
