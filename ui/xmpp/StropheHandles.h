// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <strophe.h>

#include <QString>

#include <memory>

namespace tumbo {

struct StropheContextFree
{
    void operator()(xmpp_ctx_t* context) const { xmpp_ctx_free(context); }
};
struct StropheConnectionRelease
{
    void operator()(xmpp_conn_t* connection) const { xmpp_conn_release(connection); }
};
struct StropheStanzaRelease
{
    void operator()(xmpp_stanza_t* stanza) const { xmpp_stanza_release(stanza); }
};

using StropheContext = std::unique_ptr<xmpp_ctx_t, StropheContextFree>;
using StropheConnection = std::unique_ptr<xmpp_conn_t, StropheConnectionRelease>;
using Stanza = std::unique_ptr<xmpp_stanza_t, StropheStanzaRelease>;

// A stanza's attribute as text; empty when it has none.
inline QString attributeOf(xmpp_stanza_t* stanza, const char* name)
{
    const char* value = stanza ? xmpp_stanza_get_attribute(stanza, name) : nullptr;
    return value ? QString::fromUtf8(value) : QString();
}

} // namespace tumbo
