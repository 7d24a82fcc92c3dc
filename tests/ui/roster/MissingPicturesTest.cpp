// SPDX-License-Identifier: GPL-3.0-or-later
#include "MissingPictures.h"
#include "MissingPicturesAdvice.h"
#include "ModalHelpers.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <string>
#include <vector>

using namespace tumbo;
using namespace tumbo::test;

// The box that tells which of the seated players have no picture.
class MissingPicturesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_previousDir;

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_previousDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
        for (const QString& entry : QDir().entryList(QDir::Files | QDir::NoDotAndDotDot))
            QVERIFY(QFile::remove(entry));
    }
    void cleanup() { QDir::setCurrent(m_previousDir); }

    void theBoxListsThePlayersWithoutAPicture_data()
    {
        QTest::addColumn<QStringList>("seated");
        QTest::addColumn<QStringList>("pictures");
        QTest::addColumn<QStringList>("missing");
        QTest::newRow("people without pictures, in seat order")
            << QStringList{"Dee", "Ann", "Cy"} << QStringList{"Ann"} << QStringList{"Dee", "Cy"};
        QTest::newRow("the computer players need no file")
            << QStringList{"Maven", "Ann", "Cubby", "Rollo"} << QStringList{} << QStringList{"Ann"};
        QTest::newRow("computers alone, no box")
            << QStringList{"Cubby", "Rollo", "Maven"} << QStringList{} << QStringList{};
        QTest::newRow("everyone has a picture, no box")
            << QStringList{"Ann", "Maven"} << QStringList{"Ann"} << QStringList{};
    }

    void theBoxListsThePlayersWithoutAPicture()
    {
        QFETCH(QStringList, seated);
        QFETCH(QStringList, pictures);
        QFETCH(QStringList, missing);
        for (const QString& name : pictures) {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::red);
            QVERIFY(image.save(name + QStringLiteral(".jpg"), "JPG"));
        }
        std::vector<std::string> names;
        for (const QString& name : seated)
            names.push_back(name.toStdString());

        QString text;
        WhenModalOpens box(WhenModalOpens::a<QMessageBox>(), keepTextAndAccept(text));
        reportMissingPictures(nullptr, names);
        QCOMPARE(box.opened(), !missing.isEmpty());
        if (!missing.isEmpty())
            QCOMPARE(text, (QStringList{"The following pictures could not be located:"} + missing +
                            missingPicturesAdvice())
                               .join(QLatin1Char('\n')));
    }
};

QTEST_MAIN(MissingPicturesTest)
#include "MissingPicturesTest.moc"
