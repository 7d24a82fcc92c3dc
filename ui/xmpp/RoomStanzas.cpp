// SPDX-License-Identifier: GPL-3.0-or-later
#include "RoomStanzas.h"

namespace tumbo {

namespace {
QByteArray utf8(const QString& text)
{
    return text.toUtf8();
}
} // namespace

Stanza RoomStanzas::element(const char* name, const char* ns) const
{
    Stanza stanza(xmpp_stanza_new(m_context));
    xmpp_stanza_set_name(stanza.get(), name);
    if (ns)
        xmpp_stanza_set_ns(stanza.get(), ns);
    return stanza;
}

Stanza RoomStanzas::presence() const
{
    return Stanza(xmpp_presence_new(m_context));
}

Stanza RoomStanzas::join(const QString& room, const QString& nick) const
{
    Stanza presence(xmpp_presence_new(m_context));
    xmpp_stanza_set_to(presence.get(), utf8(room + '/' + nick).constData());
    Stanza muc = element("x", xmppns::Muc);
    Stanza history = element("history");
    xmpp_stanza_set_attribute(history.get(), "maxstanzas", "0");
    xmpp_stanza_add_child(muc.get(), history.get());
    xmpp_stanza_add_child(presence.get(), muc.get());
    return presence;
}

Stanza RoomStanzas::leave(const QString& room, const QString& nick) const
{
    Stanza presence(xmpp_presence_new(m_context));
    xmpp_stanza_set_to(presence.get(), utf8(room + '/' + nick).constData());
    xmpp_stanza_set_type(presence.get(), "unavailable");
    return presence;
}

void RoomStanzas::addField(xmpp_stanza_t* form, const char* var, const char* value) const
{
    Stanza field = element("field");
    xmpp_stanza_set_attribute(field.get(), "var", var);
    Stanza valueElement = element("value");
    Stanza text(xmpp_stanza_new(m_context));
    xmpp_stanza_set_text(text.get(), value);
    xmpp_stanza_add_child(valueElement.get(), text.get());
    xmpp_stanza_add_child(field.get(), valueElement.get());
    xmpp_stanza_add_child(form, field.get());
}

Stanza RoomStanzas::configure(const QString& room, const QString& id) const
{
    Stanza iq(xmpp_iq_new(m_context, "set", utf8(id).constData()));
    xmpp_stanza_set_to(iq.get(), utf8(room).constData());
    Stanza query = element("query", xmppns::MucOwner);
    Stanza form = element("x", xmppns::Data);
    xmpp_stanza_set_type(form.get(), "submit");
    addField(form.get(), "FORM_TYPE", "http://jabber.org/protocol/muc#roomconfig");
    addField(form.get(), "muc#roomconfig_membersonly", "1");
    addField(form.get(), "muc#roomconfig_whois", "anyone");
    addField(form.get(), "muc#roomconfig_persistentroom", "1");
    addField(form.get(), "muc#roomconfig_publicroom", "0");
    addField(form.get(), "muc#roomconfig_allowinvites", "0");
    addField(form.get(), "muc#roomconfig_passwordprotectedroom", "0");
    addField(form.get(), "muc#roomconfig_historylength", "0");
    xmpp_stanza_add_child(query.get(), form.get());
    xmpp_stanza_add_child(iq.get(), query.get());
    return iq;
}

Stanza RoomStanzas::admitMember(const QString& room, const QString& address,
                                const QString& id) const
{
    Stanza iq(xmpp_iq_new(m_context, "set", utf8(id).constData()));
    xmpp_stanza_set_to(iq.get(), utf8(room).constData());
    Stanza query = element("query", xmppns::MucAdmin);
    Stanza item = element("item");
    xmpp_stanza_set_attribute(item.get(), "affiliation", "member");
    xmpp_stanza_set_attribute(item.get(), "jid", utf8(address).constData());
    xmpp_stanza_add_child(query.get(), item.get());
    xmpp_stanza_add_child(iq.get(), query.get());
    return iq;
}

Stanza RoomStanzas::invitation(const QString& to, const QString& room) const
{
    Stanza message(xmpp_message_new(m_context, nullptr, utf8(to).constData(), nullptr));
    Stanza invite = element("x", xmppns::Conference);
    xmpp_stanza_set_attribute(invite.get(), "jid", utf8(room).constData());
    xmpp_stanza_add_child(message.get(), invite.get());
    return message;
}

Stanza RoomStanzas::groupMessage(const QString& room) const
{
    return Stanza(xmpp_message_new(m_context, "groupchat", utf8(room).constData(), nullptr));
}

Stanza RoomStanzas::payload(const QString& room, const QString& text) const
{
    Stanza message = groupMessage(room);
    Stanza game = element("game", xmppns::Game);
    Stanza body(xmpp_stanza_new(m_context));
    const QByteArray bytes = utf8(text);
    xmpp_stanza_set_text_with_size(body.get(), bytes.constData(), bytes.size());
    xmpp_stanza_add_child(game.get(), body.get());
    xmpp_stanza_add_child(message.get(), game.get());
    return message;
}

Stanza RoomStanzas::chat(const QString& room, const QString& text) const
{
    Stanza message = groupMessage(room);
    xmpp_message_set_body(message.get(), utf8(text).constData());
    return message;
}

} // namespace tumbo
