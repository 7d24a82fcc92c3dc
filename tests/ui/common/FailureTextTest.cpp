// SPDX-License-Identifier: GPL-3.0-or-later
#include "FailureText.h"

#include <QtTest>

using namespace tumbo;

Q_DECLARE_METATYPE(tumbo::FailureKind)

// Every failure the engine reports, in the words the window has always shown.
class FailureTextTest : public QObject
{
    Q_OBJECT

private slots:
    void readsAsToday_data()
    {
        QTest::addColumn<FailureKind>("kind");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("systemText");
        QTest::addColumn<QString>("text");
        QTest::newRow("history unreadable") << FailureKind::CannotRead << "Ann.DAT"
                                            << "Permission denied"
                                            << "Cannot read \"Ann.DAT\": Permission denied";
        QTest::newRow("history not opened") << FailureKind::CannotOpen << "Ann.DAT"
                                            << "Is a directory"
                                            << "Cannot open \"Ann.DAT\": Is a directory";
        QTest::newRow("roster not written")
            << FailureKind::CannotWrite << "PlayerNm.Dat"
            << "No space left on device"
            << "Cannot write \"PlayerNm.Dat\": No space left on device";
        QTest::newRow("record not written")
            << FailureKind::CannotWriteTo << "Ann.DAT"
            << "No space left on device"
            << "Cannot write to \"Ann.DAT\": No space left on device";
        QTest::newRow("record not taken back")
            << FailureKind::CannotTakeBackFrom << "Ann.DAT"
            << "Input/output error"
            << "Cannot take back the score just written to \"Ann.DAT\": Input/output error";
        QTest::newRow("record taken over by another writer")
            << FailureKind::TakeBackChangedFile << "Ann.DAT"
            << ""
            << "Cannot take back the score just written to \"Ann.DAT\": the file has changed "
               "since";
        QTest::newRow("roster through a link")
            << FailureKind::CannotWriteLink << "PlayerNm.Dat"
            << ""
            << "Cannot write \"PlayerNm.Dat\": it is a symbolic link, and the game writes no file "
               "through a link";
        QTest::newRow("record through a link")
            << FailureKind::CannotWriteToLink << "Ann.DAT"
            << ""
            << "Cannot write to \"Ann.DAT\": it is a symbolic link, and the game writes no file "
               "through a link";
        QTest::newRow("settings in a pipe")
            << FailureKind::NotARegularFile << "tumbo.conf"
            << ""
            << "Cannot use \"tumbo.conf\": it is not a regular file";
        QTest::newRow("settings too large")
            << FailureKind::TooLarge << "tumbo.conf"
            << ""
            << "Cannot read \"tumbo.conf\": it is larger than such a file can be";
        QTest::newRow("name of the directory")
            << FailureKind::NameNotAFileName << ".."
            << ""
            << "The player name \"..\" cannot be used as a file name.";
        QTest::newRow("name with a separator")
            << FailureKind::NameHoldsPathSeparator << "../Ann"
            << ""
            << "The player name \"../Ann\" cannot be used as a file name: it holds a path "
               "separator.";
        QTest::newRow("name with a control character")
            << FailureKind::NameHoldsControlCharacter << "Ann\tBob"
            << ""
            << "The player name \"Ann\tBob\" cannot be used as a file name: it holds a control "
               "character.";
        QTest::newRow("names and system texts go in as they are")
            << FailureKind::CannotRead << QString::fromUtf8("50%2 Zoë.DAT")
            << QString::fromUtf8("%1 geht nicht")
            << QString::fromUtf8("Cannot read \"50%2 Zoë.DAT\": %1 geht nicht");
    }

    void readsAsToday()
    {
        QFETCH(FailureKind, kind);
        QFETCH(QString, subject);
        QFETCH(QString, systemText);
        QFETCH(QString, text);
        QCOMPARE(FailureText::of({kind, subject.toStdString(), systemText.toStdString()}), text);
    }
};

QTEST_GUILESS_MAIN(FailureTextTest)
#include "FailureTextTest.moc"
