// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawnPoints.h"

namespace tumbo {

QList<QPointF> drawnPoints(const ReducedSeries& series)
{
    const std::vector<SeriesPoint> kept = series.points();
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(kept.size()));
    for (const SeriesPoint& point : kept)
        points.append(QPointF(static_cast<double>(point.game + 1), point.value));
    return points;
}

} // namespace tumbo
