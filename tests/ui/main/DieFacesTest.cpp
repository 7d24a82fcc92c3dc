// SPDX-License-Identifier: GPL-3.0-or-later
#include "DieFaces.h"

#include <QPainter>
#include <QtTest>

using namespace tumbo;

// Checks the pictures of the dice that DieFaces hands out by name, such as die6p. Size, pixel
// ratio and a null result are read from the pixmap, the transparent corners and the dark edge from
// single pixels of its image. Each test makes its own DieFaces, so the tests share no state.
class DieFacesTest : public QObject
{
    Q_OBJECT

private slots:
    void facesAreCarriedAtTwiceTheirShownSize_data()
    {
        QTest::addColumn<QString>("name");
        // The capitals in DIE3G check that the case of a name does not matter.
        for (const char* name : {"die1g", "die6p", "DIE3G"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void facesAreCarriedAtTwiceTheirShownSize()
    {
        QFETCH(QString, name);
        DieFaces faces;
        const QPixmap face = faces.face(name);
        QVERIFY(!face.isNull());
        QCOMPARE(face.size(), QSize(144, 144));
        QCOMPARE(face.devicePixelRatio(), 2.0);
        QCOMPARE(face.deviceIndependentSize(), QSizeF(72, 72));
    }

    void onlyTheRoundedFaceIsDrawn()
    {
        DieFaces faces;
        const QImage face = faces.face(QStringLiteral("die2p")).toImage();
        QVERIFY(face.hasAlphaChannel());
        for (const QPoint corner : {QPoint(0, 0), QPoint(143, 0), QPoint(0, 143), QPoint(143, 143),
                                    QPoint(5, 5), QPoint(138, 138)})
            QCOMPARE(qAlpha(face.pixel(corner)), 0);
        // The face is fully opaque three pixels below the middle of the top edge, and at 20,20,
        // where the rounding no longer cuts.
        for (const QPoint inside : {QPoint(72, 72), QPoint(20, 72), QPoint(72, 3), QPoint(20, 20)})
            QCOMPARE(qAlpha(face.pixel(inside)), 255);
    }

    // What the soft edge of the cut keeps is the outline's black: no light seam shows on a
    // dark window colour.
    void theEdgeOfTheFaceShowsNoLightSeam()
    {
        DieFaces faces;
        QImage face = faces.face(QStringLiteral("die5g")).toImage();
        QImage onDark(face.size(), QImage::Format_RGB32);
        onDark.fill(QColor(0, 0, 64));
        {
            // The inner scope ends the painter before the pixels are read.
            QPainter painter(&onDark);
            painter.drawImage(0, 0, face);
        }
        // The dark background has a grey value of 10, so 60 or more on these lines near the edge
        // means that a light pixel shows.
        for (int along = 0; along < 144; ++along) {
            for (const QPoint p : {QPoint(along, 2), QPoint(2, along), QPoint(along, 141),
                                   QPoint(141, along), QPoint(along, 1), QPoint(1, along)})
                QVERIFY2(qGray(onDark.pixel(p)) < 60,
                         qPrintable(QStringLiteral("light at %1,%2").arg(p.x()).arg(p.y())));
        }
    }

    void anUnknownNameHasNoFace()
    {
        DieFaces faces;
        QVERIFY(faces.face(QStringLiteral("die7g")).isNull());
    }
};

QTEST_MAIN(DieFacesTest)
#include "DieFacesTest.moc"
