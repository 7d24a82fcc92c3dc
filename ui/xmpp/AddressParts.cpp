// SPDX-License-Identifier: GPL-3.0-or-later
#include "AddressParts.h"

namespace tumbo {

bool AddressParts::isBareAccount(const QString& address)
{
    constexpr qsizetype PartLimit = 1023; // bytes of a local part or a domain
    const qsizetype at = address.indexOf('@');
    if (at <= 0 || at != address.lastIndexOf('@') || at == address.size() - 1)
        return false;
    if (address.toUtf8().size() > 2 * PartLimit + 1)
        return false;
    for (const QChar c : address) {
        if (c.isSpace() || c.category() == QChar::Other_Control || c == '/' || c == '<' ||
            c == '>' || c == '"' || c == '\'' || c == '&')
            return false;
    }
    return true;
}

} // namespace tumbo
