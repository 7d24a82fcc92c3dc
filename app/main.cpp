#include "Clock.h"
#include "DiceRandom.h"
#include "LazySoundPlayer.h"
#include "Program.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tumbo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tumbo.png")));
    // The sound module lies beside the program, where it is installed, or where the build put it.
    // The game's own sounds lie in sounds/ beside the program in the build, else in the data
    // folder, found from the program's folder or at the path it was installed to.
    tumbo::LazySoundPlayer player(
        {QCoreApplication::applicationDirPath(),
         QCoreApplication::applicationDirPath() + QStringLiteral("/" TUMBO_INSTALLED_MODULE_DIR),
         QStringLiteral(TUMBO_SOUND_MODULE_DIR)},
        {QCoreApplication::applicationDirPath() + QStringLiteral("/sounds"),
         QCoreApplication::applicationDirPath() + QStringLiteral("/" TUMBO_INSTALLED_SOUND_DIR),
         QStringLiteral(TUMBO_SOUND_DATA_DIR)});
    tumbo::ClockSeededRandom random;
    tumbo::SystemClock clock;
    tumbo::Program program(player, random, clock);
    program.start();
    return app.exec();
}
