// SPDX-License-Identifier: GPL-3.0-or-later
#include "XmppAddress.h"

namespace tumbo {

namespace {

// Checks a typed account address and words what is wrong with it. The checks in fault run in a
// fixed order and stop at the first failure: the whole text, then the "@", then the name before
// it, and last the server through serverFault. Each result has one sentence in faultText. Nothing
// is trimmed or corrected here, so callers clean the address first.
bool invisible(QChar c)
{
    return c.isSpace() || c.category() == QChar::Other_Control ||
           c.category() == QChar::Other_Format;
}

AddressFault serverFault(const QString& server)
{
    if (server.isEmpty())
        return AddressFault::NoServer;
    if (server.size() > XmppAddress::ServerMaxLength)
        return AddressFault::ServerTooLong;
    // Labels of letters, digits and hyphens between dots, as a host's name is written.
    for (const QString& label : server.split(QLatin1Char('.'))) {
        // An empty label comes from a dot at either end or two in a row, as in "example..org".
        if (label.isEmpty() || label.size() > XmppAddress::ServerLabelMaxLength ||
            label.startsWith(QLatin1Char('-')) || label.endsWith(QLatin1Char('-')))
            return AddressFault::ServerForbidden;
        for (QChar c : label) {
            // Letters and digits of any script pass, not just the ASCII ones.
            if (!c.isLetterOrNumber() && c != QLatin1Char('-'))
                return AddressFault::ServerForbidden;
        }
    }
    return AddressFault::None;
}

} // namespace

AddressFault XmppAddress::fault(const QString& address)
{
    if (address.isEmpty())
        return AddressFault::Empty;
    for (QChar c : address) {
        if (invisible(c))
            return AddressFault::Spaces;
    }
    if (address.contains(QLatin1Char('/')))
        return AddressFault::Resource;
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    if (at < 0)
        return AddressFault::NoAt;
    if (address.indexOf(QLatin1Char('@'), at + 1) >= 0)
        return AddressFault::TwoAts;
    const QString name = address.left(at);
    if (name.isEmpty())
        return AddressFault::NoName;
    // The limit is in UTF-8 bytes, not characters: 512 times "é" takes 1024 bytes and is one too
    // many.
    if (name.toUtf8().size() > NameMaxBytes)
        return AddressFault::NameTooLong;
    for (QChar c : name) {
        if (QStringLiteral("\"&':<>").contains(c))
            return AddressFault::NameForbidden;
    }
    return serverFault(address.mid(at + 1));
}

QString XmppAddress::faultText(AddressFault fault)
{
    switch (fault) {
    case AddressFault::None:
        return QString();
    case AddressFault::Empty:
        return tr("Type an address such as ann@example.org.");
    case AddressFault::Spaces:
        return tr("An address has no spaces.");
    case AddressFault::Resource:
        return tr("Type the address without the \"/\" and what follows it.");
    case AddressFault::NoAt:
        return tr("An address is a name, an \"@\" and a server, such as ann@example.org.");
    case AddressFault::TwoAts:
        return tr("An address has only one \"@\".");
    case AddressFault::NoName:
        return tr("The name before the \"@\" is missing.");
    case AddressFault::NameTooLong:
        return tr("The name before the \"@\" is too long.");
    case AddressFault::NameForbidden:
        return tr("The name before the \"@\" may not hold \" & ' : < or >.");
    case AddressFault::NoServer:
        return tr("The server after the \"@\" is missing.");
    case AddressFault::ServerTooLong:
        return tr("The server after the \"@\" is too long.");
    case AddressFault::ServerForbidden:
        // Leaves the switch for the sentence after it, which also gives the function a result for
        // a value outside the enumeration.
        break;
    }
    return tr("The server after the \"@\" is written with letters, digits, hyphens and dots, "
              "such as example.org.");
}

bool XmppAddress::sameAccount(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace tumbo
