// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawnPoints.h"

#include <QtTest>

#include <vector>

using namespace tumbo;

namespace {

// The values taken one game at a time, as a history is read.
QList<QPointF> drawn(const std::vector<double>& values, std::size_t maxPoints)
{
    ReducedSeries series(maxPoints);
    for (const double value : values)
        series.add(value);
    return drawnPoints(series);
}

} // namespace

class DrawnPointsTest : public QObject
{
    Q_OBJECT

private slots:
    void fewGamesAreDrawnEveryOne()
    {
        QCOMPARE(drawn({}, 8), QList<QPointF>());
        QCOMPARE(drawn({5, 7, 6}, 8), (QList<QPointF>{{1, 5}, {2, 7}, {3, 6}}));
        const std::vector<double> eight(8, 1.0);
        QCOMPARE(drawn(eight, 8).size(), 8);
    }

    // Each run of games keeps its first, lowest, highest and last, in the games' order. Eight
    // points are two runs, made of the four runs of four games kept while reading.
    void manyGamesKeepEachRunsEndsAndExtremes_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QList<QPointF>>("points");
        QTest::newRow("a run of four and one of six")
            << QList<double>{5, 9, 1, 4, 6, 3, 3, 8, 3, 2}
            << QList<QPointF>{{1, 5}, {2, 9}, {3, 1}, {4, 4}, {5, 6}, {8, 8}, {10, 2}};
        QTest::newRow("a run that is flat keeps its ends")
            << QList<double>{4, 4, 4, 4, 4, 0, 9, 1, 1, 1}
            << QList<QPointF>{{1, 4}, {4, 4}, {5, 4}, {6, 0}, {7, 9}, {10, 1}};
        QTest::newRow("a lone spike survives") << QList<double>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 99}
                                               << QList<QPointF>{{1, 1}, {4, 1}, {5, 1}, {12, 99}};
        QTest::newRow("equal extremes keep the earliest")
            << QList<double>{2, 7, 7, 0, 5, 5, 5, 5, 5, 5}
            << QList<QPointF>{{1, 2}, {2, 7}, {4, 0}, {5, 5}, {10, 5}};
    }

    void manyGamesKeepEachRunsEndsAndExtremes()
    {
        QFETCH(QList<double>, values);
        QFETCH(QList<QPointF>, points);
        QCOMPARE(drawn(std::vector<double>(values.begin(), values.end()), 8), points);
    }

    void aMillionGamesStayWithinTheLimit()
    {
        std::vector<double> values(1'000'000);
        for (std::size_t game = 0; game < values.size(); ++game)
            values[game] = static_cast<double>((game * 7919) % 1000);
        values[654'321] = 5000;
        const QList<QPointF> points = drawn(values, MaxDrawnPoints);
        QVERIFY(points.size() <= qsizetype(MaxDrawnPoints));
        QVERIFY(points.size() > qsizetype(MaxDrawnPoints / 2));
        QCOMPARE(points.first(), QPointF(1, 0));
        QCOMPARE(points.last().x(), 1'000'000.0);
        QVERIFY(points.contains(QPointF(654'322, 5000)));
        for (qsizetype i = 1; i < points.size(); ++i)
            QVERIFY(points[i - 1].x() < points[i].x());
    }
};

QTEST_GUILESS_MAIN(DrawnPointsTest)
#include "DrawnPointsTest.moc"
