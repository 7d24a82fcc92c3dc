// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tumbo {

// The parts of an address as the network writes it: local@domain/resource.
struct AddressParts
{
    static QString bare(const QString& address) { return address.section('/', 0, 0); }
    // Everything after the first slash: a room's nickname may hold slashes itself.
    static QString resource(const QString& address)
    {
        const qsizetype slash = address.indexOf('/');
        return slash < 0 ? QString() : address.mid(slash + 1);
    }
    static QString domain(const QString& address)
    {
        const QString bareAddress = bare(address);
        return bareAddress.mid(bareAddress.indexOf('@') + 1);
    }
    // local@domain, without resource, spaces or control characters, within the network's
    // length limits: what another machine may name as a person or a room.
    static bool isBareAccount(const QString& address);
};

} // namespace tumbo
