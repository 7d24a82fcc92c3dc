#include "Clock.h"
#include "DiceRandom.h"
#include "LazySoundPlayer.h"
#include "Program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tumbo"));
    // The sound module lies beside the program, or where the build put it.
    tumbo::LazySoundPlayer player(
        {QCoreApplication::applicationDirPath(), QStringLiteral(TUMBO_SOUND_MODULE_DIR)});
    tumbo::ClockSeededRandom random;
    tumbo::SystemClock clock;
    tumbo::Program program(player, random, clock);
    program.start();
    return app.exec();
}
