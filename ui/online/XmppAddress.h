// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

namespace tumbo {

// What is wrong with a typed address, checked before anything is sent to it.
enum class AddressFault
{
    None,
    Empty,
    Spaces,   // a space, a tab or another invisible character anywhere
    Resource, // a "/" and what follows: the address of one device, not of the account
    NoAt,
    TwoAts,
    NoName, // nothing before the "@"
    NameTooLong,
    NameForbidden, // a character the name before the "@" may not hold
    NoServer,      // nothing after the "@"
    ServerTooLong,
    ServerForbidden,
};

// A bare account address, name@server, as a player types it.
class XmppAddress
{
    Q_DECLARE_TR_FUNCTIONS(XmppAddress)

public:
    // The bytes the name before the "@" may take, and the characters of the server's name.
    static constexpr int NameMaxBytes = 1023;
    static constexpr int ServerMaxLength = 253;
    static constexpr int ServerLabelMaxLength = 63;
    static constexpr int MaxLength = NameMaxBytes + 1 + ServerMaxLength;

    // The address as typed, without the spaces a paste brings around it.
    static QString cleaned(const QString& typed) { return typed.trimmed(); }
    // What is wrong with the cleaned address, or None.
    static AddressFault fault(const QString& address);
    // One sentence the player reads to put the fault right; empty for None.
    static QString faultText(AddressFault fault);
    // Whether two addresses name the same account: the letter case does not count.
    static bool sameAccount(const QString& a, const QString& b);
};

} // namespace tumbo
