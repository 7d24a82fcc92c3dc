// SPDX-License-Identifier: GPL-3.0-or-later
#include "XmppStatus.h"

namespace tumbo {

QString XmppStatus::text(XmppState state, const QString& address)
{
    // There is no default label, so a compiler's enum-switch warning can flag a state added
    // without its text.
    switch (state) {
    case XmppState::Offline:
        return tr("Not connected");
    case XmppState::Connecting:
        return tr("Connecting…");
    case XmppState::Connected:
        // Only this state and Resumed read address; the others ignore it.
        return tr("Connected as %1").arg(address);
    case XmppState::Resumed:
        return tr("Connected again as %1").arg(address);
    case XmppState::Reconnecting:
        return tr("Connection lost: trying again");
    case XmppState::WrongPassword:
        return tr("Wrong password");
    case XmppState::UntrustedCertificate:
        return tr("The server's certificate is not trusted");
    case XmppState::Unreachable:
        return tr("The server cannot be reached");
    }
    // Reached only by a value that matches no case above; gives a null QString.
    return {};
}

} // namespace tumbo
