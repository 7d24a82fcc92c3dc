// SPDX-License-Identifier: GPL-3.0-or-later
#include "Program.h"
#include "RecordingPlayer.h"
#include "SettingsFile.h"
#include "support/FixedClock.h"
#include "support/ScriptedDice.h"
#include "support/TempWorkDir.h"

#include <QtTest>

using namespace tumbo;
using namespace tumbo::test;

// What the program's start does with the files in its folder.
class StartUpTest : public QObject
{
    Q_OBJECT

private slots:
    void theStartRemovesWhatKilledPictureSavesLeft()
    {
        TempWorkDir dir;
        writeFile("PlayerNm.Dat", "Ann\r\n");
        for (const char* name : {"Ann.jpg", "Ann.jpg.a1B2c3", "Bob.jpg.Zz9Yy8", "Ann.jpg.bak"})
            writeFile(name, "\xFF\xD8\xFF");
        RecordingPlayer player;
        ScriptedDice dice;
        FixedClock clock;
        SettingsFile settings(QStringLiteral("tumbo.conf"));
        Program program(player, dice, clock, settings);
        program.StartUp();
        QCOMPARE(filesIn(dir.path()),
                 (std::set<std::string>{"Ann.jpg", "Ann.jpg.bak", "PlayerNm.Dat"}));
    }
};

QTEST_MAIN(StartUpTest)
#include "StartUpTest.moc"
