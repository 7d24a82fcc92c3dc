// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"
#include "ModalHelpers.h"
#include "Program.h"
#include "RecordingPlayer.h"
#include "ScoreCellEdit.h"
#include "SettingsFile.h"
#include "support/FixedClock.h"
#include "support/ScriptedDice.h"
#include "support/TempWorkDir.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QtTest>

#include <filesystem>
#include <memory>
#include <sys/stat.h>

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
        {
            SettingsFile settings(QStringLiteral("tumbo.conf"));
            Program program(m_player, m_dice, m_clock, settings);
            QCOMPARE(option(program)->isChecked(), on);
            option(program)->trigger();
        }
        QSettings written(QStringLiteral("tumbo.conf"), QSettings::IniFormat);
        QCOMPARE(written.value(QStringLiteral("board/scorePreview")).toString(),
                 on ? QStringLiteral("false") : QStringLiteral("true"));
        SettingsFile nextRun(QStringLiteral("tumbo.conf"));
        Program program(m_player, m_dice, m_clock, nextRun);
        QCOMPARE(option(program)->isChecked(), !on);
    }

    void aChoiceThatCannotBeKeptSaysWhyAndLastsTheRun_data()
    {
        QTest::addColumn<QString>("standing"); // what stands where the settings are kept
        QTest::addColumn<QString>("told");     // the box's text after its first sentence
        QTest::newRow("a file where the folder should be")
            << "blocked folder"
            << "Cannot read \"config/tumbo.conf\": Not a directory.";
        QTest::newRow("a link")
            << "link"
            << "Cannot write \"config/tumbo.conf\": it is a symbolic link, and the game writes "
               "no file through a link.";
        QTest::newRow("a pipe") << "pipe"
                                << "Cannot use \"config/tumbo.conf\": it is not a regular file.";
    }

    void aChoiceThatCannotBeKeptSaysWhyAndLastsTheRun()
    {
        QFETCH(QString, standing);
        QFETCH(QString, told);
        if (standing == QLatin1String("blocked folder")) {
            // Nothing can be written under a file.
            writeFile("config", "");
        } else {
            std::filesystem::create_directory("config");
            if (standing == QLatin1String("link")) {
                writeFile("config/elsewhere.conf", "[board]\nscorePreview=false\n");
                std::filesystem::create_symlink("elsewhere.conf", "config/tumbo.conf");
            } else {
                QCOMPARE(::mkfifo("config/tumbo.conf", 0600), 0);
            }
        }
        SettingsFile settings(QStringLiteral("config/tumbo.conf"));
        Program program(m_player, m_dice, m_clock, settings);
        program.mainWindow().show();
        QVERIFY(QTest::qWaitForWindowExposed(&program.mainWindow()));

        QString text;
        WhenModalOpens box(WhenModalOpens::a<QMessageBox>(), keepTextAndAccept(text));
        option(program)->trigger();
        QVERIFY(box.opened());
        QCOMPARE(text, QStringLiteral("The previews stay on for this run, but Tumbo could not "
                                      "remember the choice. ") +
                           told);
        QVERIFY(option(program)->isChecked());
        if (standing == QLatin1String("link"))
            QCOMPARE(readFile("config/elsewhere.conf"),
                     std::string("[board]\nscorePreview=false\n"));

        m_dice.queueRoll("44456 ggggg");
        QVERIFY(program.mainWindow().seatPlayers({"Ann"}));
        program.game().NewGame();
        auto* fours = find<ScoreCellEdit>(&program.mainWindow(), QStringLiteral("P1Fours"));
        QTRY_COMPARE(fours->preview(), QStringLiteral("12"));
    }

    void aFileThatDoesNotParseIsNoFailureToKeepTheChoice()
    {
        writeFile("tumbo.conf", std::string("\0\0\xff[board\nscorePreview\n==\n", 26));
        SettingsFile settings(QStringLiteral("tumbo.conf"));
        Program program(m_player, m_dice, m_clock, settings);
        program.mainWindow().show();
        QVERIFY(QTest::qWaitForWindowExposed(&program.mainWindow()));
        for (const bool on : {true, false}) {
            WhenModalOpens box(WhenModalOpens::any(), [](QWidget* window) { window->close(); });
            option(program)->trigger();
            QVERIFY2(!box.opened(), "a choice that was kept was reported as lost");
            QCOMPARE(SettingsFile(QStringLiteral("tumbo.conf"))
                         .value(QStringLiteral("board/scorePreview")),
                     on ? QStringLiteral("true") : QStringLiteral("false"));
        }
    }
};

QTEST_MAIN(ScorePreviewSettingTest)
#include "ScorePreviewSettingTest.moc"
