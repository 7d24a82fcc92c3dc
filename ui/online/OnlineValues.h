// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace tumbo {

// Where this machine's connection to its messaging server stands.
enum class ConnectionStatus
{
    Offline,
    Connecting,
    Online,
    Reconnecting, // the connection dropped and is being resumed
    Failed,       // with the reason, in the server's or the system's words
};

// A seat of the game as the host orders it.
struct OnlineSeat
{
    QString name;    // the player's name, a computer's among them
    QString address; // the machine's account where it is played elsewhere; empty when here

    bool here() const { return address.isEmpty(); }
    bool operator==(const OnlineSeat&) const = default;
};

// An invitation that arrived: who sent it, and the room of the game it asks to.
struct OnlineInvitation
{
    QString from;
    QString room;

    bool operator==(const OnlineInvitation&) const = default;
};

} // namespace tumbo
