// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointF>

#include <cstddef>
#include <functional>

namespace tumbo {

// At most this many points of a series are drawn: four for each of 500 runs of games, more runs
// than the chart has pixel columns.
inline constexpr std::size_t MaxDrawnPoints = 2000;

// The points, game number from 1 and value, that draw a series of `games` values: every one when
// there are at most maxPoints; otherwise, for each of maxPoints / 4 equal runs of games, its
// first, lowest, highest and last, in the order of the games. The line through them reaches
// every peak and trough that a column of pixels shows, and is drawn at once however long the
// history is. maxPoints is at least 4.
QList<QPointF> drawnPoints(std::size_t games, const std::function<double(std::size_t)>& value,
                           std::size_t maxPoints = MaxDrawnPoints);

} // namespace tumbo
