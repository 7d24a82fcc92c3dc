// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawnPoints.h"

#include <algorithm>
#include <array>

namespace tumbo {

QList<QPointF> drawnPoints(std::size_t games, const std::function<double(std::size_t)>& value,
                           std::size_t maxPoints)
{
    Q_ASSERT(maxPoints >= 4);
    QList<QPointF> points;
    const auto add = [&points, &value](std::size_t game) {
        points.append(QPointF(static_cast<double>(game + 1), value(game)));
    };
    if (games <= maxPoints) {
        points.reserve(static_cast<qsizetype>(games));
        for (std::size_t game = 0; game < games; ++game)
            add(game);
        return points;
    }

    const std::size_t runs = maxPoints / 4;
    points.reserve(static_cast<qsizetype>(runs * 4));
    for (std::size_t run = 0; run < runs; ++run) {
        const std::size_t first = run * games / runs;
        const std::size_t last = (run + 1) * games / runs - 1;
        std::size_t lowest = first;
        std::size_t highest = first;
        double low = value(first);
        double high = low;
        for (std::size_t game = first + 1; game <= last; ++game) {
            const double v = value(game);
            if (v < low) {
                low = v;
                lowest = game;
            }
            if (v > high) {
                high = v;
                highest = game;
            }
        }
        std::array<std::size_t, 4> kept{first, lowest, highest, last};
        std::sort(kept.begin(), kept.end());
        const auto end = std::unique(kept.begin(), kept.end());
        for (auto game = kept.begin(); game != end; ++game)
            add(*game);
    }
    return points;
}

} // namespace tumbo
