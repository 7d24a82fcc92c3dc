// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tumbo::net {

// A payload as the transport handed it over: the sender's real address (as the messaging
// network vouches for it, not as the payload claims) and the payload's text, unread.
struct Envelope
{
    std::string sender;
    std::string payload;
};

// A payload for the transport to send: to every machine at the table, or to one address.
struct Outgoing
{
    std::string to; // empty: everyone at the table
    std::string payload;

    bool operator==(const Outgoing&) const = default;
};

} // namespace tumbo::net
