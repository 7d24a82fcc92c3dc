// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

namespace tumbo {

// Where a connection to the network stands.
enum class XmppState
{
    Offline,
    Connecting,
    Connected,
    Resumed,              // connected again after a cut, the same session taken up
    Reconnecting,         // cut: trying again by itself
    WrongPassword,        // stopped: the server refused the password
    UntrustedCertificate, // stopped: the server's certificate did not pass the checks
    Unreachable,          // stopped: the server could not be reached
};

// The state in the player's words.
class XmppStatus
{
    Q_DECLARE_TR_FUNCTIONS(XmppStatus)

public:
    // address is the player's own, as the server bound it.
    static QString text(XmppState state, const QString& address);
};

} // namespace tumbo
