// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPlacement.h"

#include <QtTest>

using namespace tumbo;

Q_DECLARE_METATYPE(QRect)

// Where a window's frame goes: wholly in the room, moved as little as it takes.
class WindowPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void aFrameIsKeptWithinTheRoom_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("room");
        QTest::addColumn<QRect>("kept");
        const QRect room(0, 0, 640, 512);
        QTest::newRow("one that fits stays")
            << QRect(80, 43, 400, 300) << room << QRect(80, 43, 400, 300);
        QTest::newRow("one that fits exactly stays") << room << room << room;
        QTest::newRow("out at the right and the bottom moves in")
            << QRect(80, 43, 636, 500) << room << QRect(4, 12, 636, 500);
        QTest::newRow("out at the top and left moves in")
            << QRect(-30, -5, 200, 100) << room << QRect(0, 0, 200, 100);
        QTest::newRow("one too tall stands at the top")
            << QRect(50, 100, 300, 600) << room << QRect(50, 0, 300, 600);
        QTest::newRow("one too large on both sides stands at the top-left")
            << QRect(10, 10, 700, 600) << room << QRect(0, 0, 700, 600);
        QTest::newRow("a room beside a panel")
            << QRect(0, 0, 300, 200) << QRect(64, 30, 1216, 994) << QRect(64, 30, 300, 200);
        QTest::newRow("a room on a second screen")
            << QRect(1200, 900, 400, 300) << QRect(1280, 0, 1920, 1080)
            << QRect(1280, 780, 400, 300);
    }

    void aFrameIsKeptWithinTheRoom()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, room);
        QTEST(keptWithin(frame, room), "kept");
    }

    void aFrameIsCentredOverItsOwner_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QRect>("centred");
        QTest::newRow("a smaller one")
            << QRect(0, 0, 393, 279) << QRect(80, 43, 636, 474) << QRect(201, 140, 393, 279);
        QTest::newRow("a larger one overhangs both sides")
            << QRect(500, 500, 720, 480) << QRect(80, 43, 636, 474) << QRect(38, 40, 720, 480);
        QTest::newRow("one of the owner's size covers it")
            << QRect(0, 0, 636, 474) << QRect(80, 43, 636, 474) << QRect(80, 43, 636, 474);
        QTest::newRow("odd sizes: the sides differ by a pixel at most")
            << QRect(0, 0, 101, 51) << QRect(0, 0, 200, 100) << QRect(49, 24, 101, 51);
    }

    void aFrameIsCentredOverItsOwner()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, owner);
        QTEST(centredOver(frame, owner), "centred");
    }
};

QTEST_APPLESS_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
