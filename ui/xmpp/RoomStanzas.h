// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "StropheHandles.h"

#include <QString>
#include <QStringList>

namespace tumbo {

namespace xmppns {
inline constexpr char Muc[] = "http://jabber.org/protocol/muc";
inline constexpr char MucUser[] = "http://jabber.org/protocol/muc#user";
inline constexpr char MucOwner[] = "http://jabber.org/protocol/muc#owner";
inline constexpr char MucAdmin[] = "http://jabber.org/protocol/muc#admin";
inline constexpr char Conference[] = "jabber:x:conference";
inline constexpr char Data[] = "jabber:x:data";
inline constexpr char Delay[] = "urn:xmpp:delay";
inline constexpr char Game[] = "urn:x-tumbo:game:1";
} // namespace xmppns

// The stanzas of a game's group room and its invitations, built element by element so that no
// text given can change their shape.
class RoomStanzas
{
public:
    explicit RoomStanzas(xmpp_ctx_t* context) : m_context(context) {}

    // Entering the room as nick, without the room's history: a game starts where it is.
    Stanza join(const QString& room, const QString& nick) const;
    Stanza leave(const QString& room, const QString& nick) const;
    // The room only its members may enter, each seeing the others' real addresses, kept by the
    // server while nobody is in it (a server restarted mid-game keeps it too).
    Stanza configure(const QString& room, const QString& id) const;
    Stanza admitMember(const QString& room, const QString& address, const QString& id) const;
    // A direct invitation to the room.
    Stanza invitation(const QString& to, const QString& room) const;
    Stanza payload(const QString& room, const QString& text) const;
    Stanza chat(const QString& room, const QString& text) const;
    Stanza presence() const;

private:
    Stanza element(const char* name, const char* ns = nullptr) const;
    void addField(xmpp_stanza_t* form, const char* var, const char* value) const;
    Stanza groupMessage(const QString& room) const;

    xmpp_ctx_t* m_context;
};

} // namespace tumbo
