#include "Clock.h"
#include "DiceRandom.h"
#include "Program.h"
#include "QtSoundPlayer.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tumbo"));
    tumbo::QtSoundPlayer player;
    tumbo::ClockSeededRandom random;
    tumbo::SystemClock clock;
    tumbo::Program program(player, random, clock);
    program.start();
    return app.exec();
}
