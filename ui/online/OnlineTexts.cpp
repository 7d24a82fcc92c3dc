// SPDX-License-Identifier: GPL-3.0-or-later
#include "OnlineTexts.h"

#include "ComputerPlayerTexts.h"
#include "ComputerPlayers.h"

namespace tumbo {

QString OnlineTexts::status(ConnectionStatus status, const QString& account, const QString& detail)
{
    switch (status) {
    case ConnectionStatus::Offline:
        return tr("Not connected");
    case ConnectionStatus::Connecting:
        return tr("Connecting as %1...").arg(account);
    case ConnectionStatus::Online:
        return tr("Connected as %1").arg(account);
    case ConnectionStatus::Reconnecting:
        return tr("The connection dropped; connecting again...");
    case ConnectionStatus::Failed:
        break;
    }
    return detail.isEmpty() ? tr("Could not connect") : tr("Could not connect: %1").arg(detail);
}

QString OnlineTexts::elsewhereMarker()
{
    // Two arrows: the seat's moves come from another machine.
    return QStringLiteral("\u21c4");
}

QString OnlineTexts::seatListed(int seat, const OnlineSeat& shown)
{
    const QString where = shown.here() ? tr("here") : shown.address;
    const QString marker = shown.here() ? QString() : elsewhereMarker() + QLatin1Char(' ');
    const std::optional<ComputerStrength> computer = computerStrengthOf(shown.name.toStdString());
    const QString name = computer ? ComputerPlayerTexts::listed(shown.name, *computer) : shown.name;
    return tr("%1. %2%3, %4").arg(seat).arg(marker, name, where);
}

QString OnlineTexts::seatSpoken(int seat, const OnlineSeat& shown)
{
    const std::optional<ComputerStrength> computer = computerStrengthOf(shown.name.toStdString());
    const QString name = computer ? ComputerPlayerTexts::spoken(shown.name, *computer) : shown.name;
    return shown.here() ? tr("Seat %1: %2, played here").arg(seat).arg(name)
                        : tr("Seat %1: %2, played at %3").arg(seat).arg(name, shown.address);
}

QString OnlineTexts::chatLine(const QString& from, const QString& line)
{
    return tr("%1: %2").arg(from, line);
}

QString OnlineTexts::invitation(const QString& from)
{
    return tr("%1 invites you to a game").arg(from);
}

QString OnlineTexts::oneLine(const QString& received, int maxLength)
{
    QString line = received.left(maxLength);
    for (QChar& c : line) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    // A cut through a pair of surrogates would leave half a character.
    if (!line.isEmpty() && line.back().isHighSurrogate())
        line.chop(1);
    return line;
}

} // namespace tumbo
