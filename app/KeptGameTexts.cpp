// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeptGameTexts.h"

#include "FailureText.h"

namespace tumbo {

QString KeptGameTexts::names(const KeptGame& game)
{
    QStringList names;
    for (const KeptSeat& seat : game.seats)
        names << QString::fromStdString(seat.name);
    if (names.size() < 2)
        return names.value(0);
    const QString last = names.takeLast();
    return tr("%1 and %2").arg(names.join(QStringLiteral(", ")), last);
}

QString KeptGameTexts::question(const KeptGame& game, int turn)
{
    return tr("Go on with the game of %1 (turn %2)?").arg(names(game)).arg(turn);
}

QString KeptGameTexts::givenUp(const KeptGame& game)
{
    return tr("The game of %1 ends here, as Game, New would end it: each player's score so far "
              "goes into their history.")
        .arg(names(game));
}

QString KeptGameTexts::trouble(const FoundKeptGame& found, const QString& movedTo,
                               const QString& notMoved)
{
    QString what;
    switch (found.trouble) {
    case FoundKeptGame::Trouble::None:
        return QString();
    case FoundKeptGame::Trouble::Unreadable:
        what =
            tr("The game kept for later cannot be used: %1.").arg(FailureText::of(found.failure));
        break;
    case FoundKeptGame::Trouble::Damaged:
        what = tr("The game kept for later is damaged at line %1.").arg(found.line);
        break;
    case FoundKeptGame::Trouble::CutShort:
        what = tr("The game kept for later was cut short.");
        break;
    case FoundKeptGame::Trouble::OtherVersion:
        what = tr("The game kept for later was kept by another version of Tumbo.");
        break;
    case FoundKeptGame::Trouble::OtherRules:
        what = tr("The game kept for later was played under other rules.");
        break;
    case FoundKeptGame::Trouble::Refused:
        what = tr("The rules refuse move %1 of the game kept for later.").arg(found.place + 1);
        break;
    }
    const QString where =
        notMoved.isEmpty()
            ? tr("It is set aside as %1, and a new game begins.").arg(movedTo)
            : tr("It could not be set aside (%1), and a new game begins.").arg(notMoved);
    return what + QLatin1Char(' ') + where;
}

QString KeptGameTexts::keptElsewhere()
{
    return tr("Another Tumbo is playing in this folder and keeps its own game for later. The "
              "games of this Tumbo are not kept.");
}

QString KeptGameTexts::cannotKeep(const QString& why)
{
    return tr("This game cannot be kept for later: %1.").arg(why);
}

} // namespace tumbo
