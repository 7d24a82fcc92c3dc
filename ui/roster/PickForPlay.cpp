#include "PickForPlay.h"

#include "ApplicationTitle.h"
#include "Game.h"
#include "RosterFile.h"
#include "TForm1.h"
#include "TForm2.h"

#include <QMessageBox>

namespace tumbo {

void PickforPlay1Click(TForm2& pick, TForm1& form1, Game& game)
{
    const Result<std::vector<std::string>> roster = readRoster();
    if (!roster.ok()) {
        form1.showError(roster.error());
        return;
    }
    std::vector<std::string> offerable;
    for (const std::string& name : roster.value()) {
        if (isOfferableName(name))
            offerable.push_back(name);
    }
    pick.addNames(offerable);

    pick.exec();

    // Closed with its close box, the pick leaves the previous seats as they were.
    if (game.state().SeatCount == 0) {
        QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(ApplicationTitle),
                        QStringLiteral("To play the game, pick some players: \n"
                                       "Players|Pick for Play"),
                        QMessageBox::Ok, &form1);
        box.setObjectName(QStringLiteral("PickPlayersBox"));
        box.exec();
        return;
    }
    game.NewGame();
}

} // namespace tumbo
