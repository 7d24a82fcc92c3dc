// The game's start up to its main window's first paint, as players start it: the same objects
// and the same start, the roster read and the first dialog opened, in the working directory.
#include "Clock.h"
#include "DiceRandom.h"
#include "LazySoundPlayer.h"
#include "Program.h"
#include "QuitOnFirstPaint.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tumbo::LazySoundPlayer player(
        {QCoreApplication::applicationDirPath(), QStringLiteral(TUMBO_SOUND_MODULE_DIR)},
        {QCoreApplication::applicationDirPath() + QStringLiteral("/sounds"),
         QStringLiteral(TUMBO_BUILD_SOUND_DIR)});
    tumbo::ClockSeededRandom random;
    tumbo::SystemClock clock;
    tumbo::Program program(player, random, clock);
    tumbo::bench::QuitOnFirstPaint quit(program.mainWindow().centralWidget());
    program.start();
    return app.exec();
}
