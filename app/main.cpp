#include "Clock.h"
#include "DiceRandom.h"
#include "Game.h"
#include "QtSoundPlayer.h"
#include "SoundEffects.h"
#include "TForm1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Tumbo, A Dice Game of Skill and Luck"));

    tumbo::QtSoundPlayer player;
    tumbo::SoundGate sounds(player);
    tumbo::ClockSeededRandom random;
    tumbo::SystemClock clock;

    tumbo::TForm1 form1(sounds);
    tumbo::Game game(form1, sounds, random, clock);
    form1.attach(game);
    game.StartUp();
    form1.show();
    return app.exec();
}
