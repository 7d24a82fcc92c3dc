// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"
#include "ModalHelpers.h"
#include "Program.h"
#include "RecordingPlayer.h"
#include "ScoreCellEdit.h"
#include "support/FixedClock.h"
#include "support/ScriptedDice.h"
#include "support/TempWorkDir.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QtTest>

#include <memory>

using namespace tumbo;
using namespace tumbo::test;

// The program keeps the choice of Options, Show Score Previews between runs, in the settings it
// is given.
class ScorePreviewSettingTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempWorkDir> m_dir;
    RecordingPlayer m_player;
    ScriptedDice m_dice;
    FixedClock m_clock;

    QAction* option(Program& program)
    {
        return find<QAction>(&program.mainWindow(), QStringLiteral("ScorePreview"));
    }

private slots:
    void init() { m_dir = std::make_unique<TempWorkDir>(); }
    void cleanup() { m_dir.reset(); }

    void theChoiceIsKeptForTheNextRun_data()
    {
        QTest::addColumn<QString>("kept"); // what the settings hold at the start; "-" for nothing
        QTest::addColumn<bool>("on");
        QTest::newRow("nothing kept: off") << "-" << false;
        QTest::newRow("kept on") << "true" << true;
        QTest::newRow("kept off") << "false" << false;
        QTest::newRow("something else: off") << "banana" << false;
    }

    void theChoiceIsKeptForTheNextRun()
    {
        QFETCH(QString, kept);
        QFETCH(bool, on);
        {
            QSettings settings(QStringLiteral("tumbo.conf"), QSettings::IniFormat);
            if (kept != QLatin1String("-"))
                settings.setValue(QStringLiteral("board/scorePreview"), kept);
        }
        QSettings settings(QStringLiteral("tumbo.conf"), QSettings::IniFormat);
        {
            Program program(m_player, m_dice, m_clock, settings);
            QCOMPARE(option(program)->isChecked(), on);
            option(program)->trigger();
        }
        QSettings nextRun(QStringLiteral("tumbo.conf"), QSettings::IniFormat);
        QCOMPARE(nextRun.value(QStringLiteral("board/scorePreview")).toString(),
                 on ? QStringLiteral("false") : QStringLiteral("true"));
        Program program(m_player, m_dice, m_clock, nextRun);
        QCOMPARE(option(program)->isChecked(), !on);
    }

    void aChoiceThatCannotBeKeptSaysSoAndLastsTheRun()
    {
        // A file where the settings' folder should be: nothing can be written under it.
        QFile blocker(QStringLiteral("config"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QSettings settings(QStringLiteral("config/tumbo.conf"), QSettings::IniFormat);
        Program program(m_player, m_dice, m_clock, settings);
        program.mainWindow().show();
        QVERIFY(QTest::qWaitForWindowExposed(&program.mainWindow()));

        QString told;
        WhenModalOpens box(WhenModalOpens::a<QMessageBox>(), keepTextAndAccept(told));
        option(program)->trigger();
        QVERIFY(box.opened());
        QVERIFY2(told.contains(QStringLiteral("could not remember")), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("config/tumbo.conf")), qPrintable(told));
        QVERIFY(option(program)->isChecked());

        m_dice.queueRoll("44456 ggggg");
        QVERIFY(program.mainWindow().seatPlayers({"Ann"}));
        program.game().NewGame();
        auto* fours = find<ScoreCellEdit>(&program.mainWindow(), QStringLiteral("P1Fours"));
        QTRY_COMPARE(fours->preview(), QStringLiteral("12"));
    }
};

QTEST_MAIN(ScorePreviewSettingTest)
#include "ScorePreviewSettingTest.moc"
