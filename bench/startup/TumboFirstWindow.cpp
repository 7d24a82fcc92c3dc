// SPDX-License-Identifier: GPL-3.0-or-later
// The game's start up to its first shown main window: the same objects the
// program makes, without the dialogs that follow.
#include "Clock.h"
#include "DiceRandom.h"
#include "LazySoundPlayer.h"
#include "Program.h"
#include "QuitOnFirstPaint.h"

#include <QApplication>
#include <QSettings>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tumbo::LazySoundPlayer player(
        {QCoreApplication::applicationDirPath(), QStringLiteral(TUMBO_SOUND_MODULE_DIR)},
        {QCoreApplication::applicationDirPath() + QStringLiteral("/sounds"),
         QStringLiteral(TUMBO_BUILD_SOUND_DIR)});
    tumbo::ClockSeededRandom random;
    tumbo::SystemClock clock;
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("tumbo"),
                       QStringLiteral("tumbo"));
    tumbo::Program program(player, random, clock, settings);
    program.mainWindow().show();
    tumbo::bench::QuitOnFirstPaint quit(program.mainWindow().centralWidget());
    return app.exec();
}
