// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "OnlineValues.h"

#include <QCoreApplication>
#include <QString>

namespace tumbo {

// How the Play Online window speaks of the connection, the seats and the chat.
class OnlineTexts
{
    Q_DECLARE_TR_FUNCTIONS(OnlineTexts)

public:
    // The status in words; account is this machine's address, detail the reason of a failure.
    static QString status(ConnectionStatus status, const QString& account, const QString& detail);
    // What marks a seat played on another machine where seats are listed.
    static QString elsewhereMarker();
    // seat is 1..MaxSeats: the seat as its list shows it, and as a screen reader says it.
    static QString seatListed(int seat, const OnlineSeat& shown);
    static QString seatSpoken(int seat, const OnlineSeat& shown);
    // A line received, with who said it.
    static QString chatLine(const QString& from, const QString& line);
    static QString invitation(const QString& from);
    // Text from another machine made fit for one line of a list: control characters and line
    // breaks become spaces, and it is cut to at most maxLength characters.
    static QString oneLine(const QString& received, int maxLength);
};

} // namespace tumbo
