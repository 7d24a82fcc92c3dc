// SPDX-License-Identifier: GPL-3.0-or-later
#include "XmppLink.h"

#include "AddressParts.h"
#include "StropheLoop.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cstring>

namespace tumbo {

namespace {

// The wait doubles with each failed attempt from FirstRetryMs and is held at LastRetryMs;
// disconnected() does the sum.
constexpr int FirstRetryMs = 500;
constexpr int LastRetryMs = 15000;

// Gives two hex digits for each byte: randomHex(4) is 8 digits, randomHex(12) is 24. bytes must be
// a multiple of 4, since the generator fills whole 32-bit words and a remainder would stay zero.
QString randomHex(int bytes)
{
    QByteArray random(bytes, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(random.data()),
                                          bytes / int(sizeof(quint32)));
    return QString::fromLatin1(random.toHex());
}

// A child's text, when it is within limit bytes; nothing otherwise.
std::optional<QString> boundedText(xmpp_stanza_t* element, qsizetype limit)
{
    // The library hands over a copy that belongs to the caller, so it is given back below with the
    // context's own allocator, whether or not the text fits.
    char* text = xmpp_stanza_get_text(element);
    // An element without text gives an empty string, not nothing: callers can tell it from a text
    // that is too long.
    if (!text)
        return QString();
    const std::size_t length = std::strlen(text);
    std::optional<QString> result;
    if (length <= std::size_t(limit))
        result = QString::fromUtf8(text, qsizetype(length));
    xmpp_free(xmpp_stanza_get_context(element), text);
    return result;
}

// One presence may carry several status elements, so all children are looked through. Text nodes
// have no name, hence the null check before comparing.
bool hasStatus(xmpp_stanza_t* mucUser, const char* code)
{
    for (xmpp_stanza_t* child = xmpp_stanza_get_children(mucUser); child;
         child = xmpp_stanza_get_next(child)) {
        const char* name = xmpp_stanza_get_name(child);
        const char* value = xmpp_stanza_get_attribute(child, "code");
        if (name && value && std::strcmp(name, "status") == 0 && std::strcmp(value, code) == 0)
            return true;
    }
    return false;
}

// The condition a refusal names: its first element in the error.
QString errorCondition(xmpp_stanza_t* stanza)
{
    xmpp_stanza_t* error = xmpp_stanza_get_child_by_name(stanza, "error");
    for (xmpp_stanza_t* child = error ? xmpp_stanza_get_children(error) : nullptr; child;
         child = xmpp_stanza_get_next(child)) {
        // Text between elements is passed over before a name is read, and so is the human-readable
        // "text" element: an error holding "text" and then "forbidden" gives "forbidden".
        if (xmpp_stanza_is_tag(child) && std::strcmp(xmpp_stanza_get_name(child), "text") != 0)
            return QString::fromUtf8(xmpp_stanza_get_name(child));
    }
    return QStringLiteral("undefined-condition");
}

} // namespace

// The comma expression has the library initialised before the first context is made. The
// connection and the stanza builder both use that context, so it comes before them in the class.
XmppLink::XmppLink(QObject* parent)
    : QObject(parent),
      m_context((StropheLoop::initialiseLibrary(), xmpp_ctx_new(nullptr, m_log.handler()))),
      m_connection(xmpp_conn_new(m_context.get())), m_stanzas(m_context.get())
{
    m_loop = std::make_unique<StropheLoop>(m_context.get(), m_connection.get());
    // Only noted here: the failure itself arrives later through onConnection, and disconnected()
    // then reads the flag to name the cause.
    connect(m_loop.get(), &StropheLoop::certificateRejected, this,
            [this] { m_certificateRejected = true; });
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &XmppLink::reconnect);
}

XmppLink::~XmppLink()
{
    // Set first, because the library may still report the connection's end while it is released,
    // and disconnected() would then use a loop that is already gone.
    m_destroying = true;
    // The loop goes before the connection: its destructor takes the connection out of the table
    // that socket and certificate callbacks look in.
    m_loop.reset();
    m_connection.reset();
}

int XmppLink::wakeUps() const
{
    return m_loop->wakeUps();
}

void XmppLink::setState(XmppState state)
{
    // Repeated attempts stay in Reconnecting, so listeners hear of it once and not at each retry.
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state, statusText());
}

void XmppLink::connectTo(const QString& address, const QString& password)
{
    // Ignored while a connection is up, being made or being retried; the other states allow a
    // fresh start.
    if (m_state == XmppState::Connecting || m_state == XmppState::Connected ||
        m_state == XmppState::Resumed || m_state == XmppState::Reconnecting)
        return;
    m_address = AddressParts::bare(address);
    m_rooms.clear();
    m_requests.clear();
    // Until a first session is made, a failure ends in Unreachable and is not retried.
    m_everConnected = false;
    m_closing = false;
    m_retries = 0;

    xmpp_conn_t* connection = m_connection.get();
    xmpp_conn_set_flags(connection, XMPP_CONN_FLAG_MANDATORY_TLS);
    // The random resource lets one account be signed in from several programs at once. Address and
    // password are set only here, so every automatic reconnect uses the same full address.
    const QByteArray jid = (m_address + QStringLiteral("/tumbo-") + randomHex(4)).toUtf8();
    xmpp_conn_set_jid(connection, jid.constData());
    QByteArray secret = password.toUtf8();
    xmpp_conn_set_pass(connection, secret.constData());
    // Overwrites this function's UTF-8 copy once the library has been given the password; the
    // caller's string is not touched.
    secret.fill('\0');
    if (!m_server.authorityFile.isEmpty())
        xmpp_conn_set_cafile(connection, m_server.authorityFile.toLocal8Bit().constData());
    setState(XmppState::Connecting);
    if (!startConnection())
        setState(XmppState::Unreachable);
}

// Used for the first attempt and for each retry. False means the attempt never began, and the
// caller must deal with it: connectTo() reports Unreachable, reconnect() goes on to the next wait.
bool XmppLink::startConnection()
{
    // Both records of the last failure are cleared, or a refusal from an earlier attempt would be
    // taken as the cause of this one's end.
    m_log.clear();
    m_certificateRejected = false;
    const QByteArray host = m_server.host.toUtf8();
    // The clock must run before connecting, as the library's timeouts are served only when it is
    // run. connected() and disconnected() stop it again.
    m_loop->setClocked(true);
    const int started =
        xmpp_connect_client(m_connection.get(), host.isEmpty() ? nullptr : host.constData(),
                            m_server.port, &XmppLink::onConnection, this);
    if (started != XMPP_EOK) {
        m_loop->setClocked(false);
        return false;
    }
    return true;
}

void XmppLink::disconnectFromServer()
{
    // Tells disconnected() that this end is wanted, so it goes to Offline and plans no retry.
    m_closing = true;
    m_retry.stop();
    if (!xmpp_conn_is_disconnected(m_connection.get())) {
        // The leave stanzas are queued ahead of the stream's close; after xmpp_disconnect() it
        // would be too late for them.
        for (auto room = m_rooms.cbegin(); room != m_rooms.cend(); ++room)
            send(m_stanzas.leave(room.key(), nick()));
        xmpp_disconnect(m_connection.get());
        m_loop->setClocked(true); // the library waits for the server's goodbye, for a while
        m_loop->flush();
    } else {
        // With no connection there is no disconnect event to wait for, so the state is set
        // directly.
        setState(XmppState::Offline);
    }
}

void XmppLink::reconnect()
{
    if (m_closing || !xmpp_conn_is_disconnected(m_connection.get()))
        return;
    // An attempt that does not start counts as a failed one: disconnected() plans the next with a
    // longer wait.
    if (!startConnection())
        disconnected();
}

// The library's error values are not used; disconnected() finds the cause from the log's flags and
// the certificate flag.
void XmppLink::onConnection(xmpp_conn_t*, xmpp_conn_event_t event, int, xmpp_stream_error_t*,
                            void* self)
{
    auto* link = static_cast<XmppLink*>(self);
    if (link->m_destroying)
        return;
    if (event == XMPP_CONN_CONNECT)
        link->connected();
    else if (event == XMPP_CONN_DISCONNECT || event == XMPP_CONN_FAIL)
        link->disconnected();
}

void XmppLink::connected()
{
    m_loop->setClocked(false);
    xmpp_conn_t* connection = m_connection.get();
    // Handlers are given again on every session: the library may have dropped the old ones.
    xmpp_handler_delete(connection, &XmppLink::onMessage);
    // Deleting before adding leaves one handler of each kind; two would hand on every message
    // twice.
    xmpp_handler_delete(connection, &XmppLink::onPresence);
    xmpp_handler_add(connection, &XmppLink::onMessage, nullptr, "message", nullptr, this);
    xmpp_handler_add(connection, &XmppLink::onPresence, nullptr, "presence", nullptr, this);
    // Read before the flag is set below, so the first session is told from later ones.
    const bool again = m_everConnected;
    const bool resumed = again && m_log.sessionResumed();
    m_everConnected = true;
    m_retries = 0;
    // In a resumed session the rooms, their occupants and the open requests still hold, so nothing
    // is sent or cleared.
    if (!resumed) {
        // A new session: the server knows nothing of the rooms, so each is entered again.
        send(m_stanzas.presence());
        for (auto room = m_rooms.begin(); room != m_rooms.end(); ++room) {
            room->entered = false;
            room->occupants.clear();
            send(m_stanzas.join(room.key(), nick()));
        }
        // Answers to requests of the lost session will not come in this one, so their handlers and
        // records go together. A room still being set up starts over from its join.
        for (auto request = m_requests.cbegin(); request != m_requests.cend(); ++request)
            xmpp_id_handler_delete(connection, &XmppLink::onRoomRequest,
                                   request.key().toUtf8().constData());
        m_requests.clear();
    }
    // Resumed is reported for any later session, also for a new one that had to enter the rooms
    // again.
    setState(again ? XmppState::Resumed : XmppState::Connected);
}

// The order of the cases matters: a wanted end comes before any failure, and a refused password or
// certificate is final even after earlier sessions, since trying again would not help. Only a
// connection that once worked is retried.
void XmppLink::disconnected()
{
    m_loop->setClocked(false);
    if (m_closing) {
        m_rooms.clear();
        setState(XmppState::Offline);
    } else if (m_log.authenticationFailed()) {
        setState(XmppState::WrongPassword);
    } else if (m_certificateRejected || m_log.certificateRejected()) {
        setState(XmppState::UntrustedCertificate);
    } else if (!m_everConnected) {
        setState(XmppState::Unreachable);
    } else {
        setState(XmppState::Reconnecting);
        // The waits are 500, 1000, 2000, 4000 and 8000 ms; the sixth would be 16000 and is cut to
        // 15000, as are all after it. Holding the shift at 5 keeps the number from overflowing
        // however long the outage lasts.
        m_retry.start(std::min(LastRetryMs, FirstRetryMs << std::min(m_retries, 5)));
        ++m_retries;
    }
}

// The counter alone keeps ids apart within this object, which matters because they are the keys of
// m_requests.
QString XmppLink::nextId()
{
    return QStringLiteral("tumbo-%1-%2").arg(++m_nextId).arg(randomHex(4));
}

void XmppLink::send(const Stanza& stanza)
{
    xmpp_send(m_connection.get(), stanza.get());
    // Outside a run of the library nothing else would switch on the watch for writing; within one,
    // flush() leaves it to the end of the run.
    m_loop->flush();
}

// Only starts the work. The server's answers carry it on: own presence in a new room,
// configuration, one admission for each invited, then roomEntered.
QString XmppLink::createRoom(const QString& service, const QStringList& invited)
{
    if (m_state != XmppState::Connected && m_state != XmppState::Resumed)
        return {};
    if (service.isEmpty() || service.contains('@') || service.contains('/') ||
        !std::all_of(invited.cbegin(), invited.cend(), &AddressParts::isBareAccount))
        return {};
    const QString room = QStringLiteral("game-") + randomHex(12) + '@' + service;
    Room& made = m_rooms[room];
    // Set before joining: selfEntered() leaves a newly made room that is not marked as this
    // player's.
    made.owner = true;
    made.invited = invited;
    send(m_stanzas.join(room, nick()));
    return room;
}

bool XmppLink::invite(const QString& room, const QStringList& addresses)
{
    auto found = m_rooms.find(room);
    if (found == m_rooms.end() || !found->owner || !found->entered ||
        !std::all_of(addresses.cbegin(), addresses.cend(), &AddressParts::isBareAccount))
        return false;
    for (const QString& address : addresses) {
        // Kept in the list so that they are admitted again if the room has to be made anew after a
        // reconnect.
        if (!found->invited.contains(address))
            found->invited << address;
    }
    // The room is already entered, so these answers send invitations but do not raise roomEntered
    // again.
    admit(room, addresses, false);
    return true;
}

void XmppLink::admit(const QString& room, const QStringList& addresses, bool makesReady)
{
    // One request for each: a server may take only the first item of a request.
    m_rooms[room].admissionsAwaited += int(addresses.size());
    for (const QString& address : addresses) {
        const QString id = nextId();
        // The record goes in with its handler before the request is sent; an answer whose id has
        // no record is dropped.
        m_requests.insert(id, {room, RoomStep::MemberAdmitted, address, makesReady});
        xmpp_id_handler_add(m_connection.get(), &XmppLink::onRoomRequest, id.toUtf8().constData(),
                            this);
        send(m_stanzas.admitMember(room, address, id));
    }
}

void XmppLink::joinRoom(const QString& room)
{
    if ((m_state != XmppState::Connected && m_state != XmppState::Resumed) ||
        !AddressParts::isBareAccount(room) || m_rooms.contains(room))
        return;
    // The entry must exist before the answer comes, as presence from unknown rooms is ignored. Not
    // being owner, the player will not configure the room.
    m_rooms.insert(room, Room{});
    send(m_stanzas.join(room, nick()));
}

void XmppLink::leaveRoom(const QString& room)
{
    auto found = m_rooms.find(room);
    if (found == m_rooms.end())
        return;
    send(m_stanzas.leave(room, nick()));
    // Forgotten at once, without waiting for the server: what still arrives from the room is then
    // dropped, and no signal is raised.
    m_rooms.erase(found);
}

bool XmppLink::sendPayload(const QString& room, const QString& text)
{
    const auto found = m_rooms.constFind(room);
    // The limit counts UTF-8 bytes, not characters: 20000 letters of two bytes each make 40000 and
    // are refused, though 32768 are allowed.
    if (found == m_rooms.cend() || !found->entered || text.toUtf8().size() > MaxPayloadBytes)
        return false;
    send(m_stanzas.payload(room, text));
    return true;
}

bool XmppLink::sendChat(const QString& room, const QString& text)
{
    const auto found = m_rooms.constFind(room);
    if (found == m_rooms.cend() || !found->entered || text.isEmpty() ||
        text.toUtf8().size() > MaxChatBytes)
        return false;
    send(m_stanzas.chat(room, text));
    return true;
}

// One account may be present under several nicks and is listed once. Sorting gives a fixed order,
// which the hash does not.
QStringList XmppLink::members(const QString& room) const
{
    QStringList addresses;
    const auto found = m_rooms.constFind(room);
    if (found == m_rooms.cend())
        return addresses;
    for (const Occupant& occupant : found->occupants) {
        if (occupant.member && !occupant.address.isEmpty() && !addresses.contains(occupant.address))
            addresses << occupant.address;
    }
    addresses.sort();
    return addresses;
}

int XmppLink::onMessage(xmpp_conn_t*, xmpp_stanza_t* stanza, void* self)
{
    static_cast<XmppLink*>(self)->handleMessage(stanza);
    // Returning 1 keeps the handler for the next stanza.
    return 1;
}

int XmppLink::onPresence(xmpp_conn_t*, xmpp_stanza_t* stanza, void* self)
{
    static_cast<XmppLink*>(self)->handlePresence(stanza);
    return 1;
}

int XmppLink::onRoomRequest(xmpp_conn_t*, xmpp_stanza_t* stanza, void* self)
{
    static_cast<XmppLink*>(self)->handleRoomRequest(stanza);
    return 0; // one answer per request
}

void XmppLink::handleMessage(xmpp_stanza_t* stanza)
{
    const QString from = attributeOf(stanza, "from");
    const QString type = attributeOf(stanza, "type");
    if (type == QLatin1String("error") || from.isEmpty())
        return;
    // Outside a room only an invitation is taken; any other direct message is dropped.
    if (type != QLatin1String("groupchat")) {
        xmpp_stanza_t* invitation =
            xmpp_stanza_get_child_by_name_and_ns(stanza, "x", xmppns::Conference);
        const QString room = attributeOf(invitation, "jid");
        const QString sender = AddressParts::bare(from);
        if (invitation && AddressParts::isBareAccount(room) && AddressParts::isBareAccount(sender))
            emit invitationReceived(sender, room);
        return;
    }
    const QString roomAddress = AddressParts::bare(from);
    const QString senderNick = AddressParts::resource(from);
    const auto room = m_rooms.constFind(roomAddress);
    if (room == m_rooms.cend() || !room->entered || senderNick.isEmpty())
        return;
    // The sender is known by what the room's presence said of this nick, never by what the message
    // says of itself.
    const auto occupant = room->occupants.constFind(senderNick);
    if (occupant == room->occupants.cend() || !occupant->member || occupant->address.isEmpty())
        return;
    // What the room replays from before one entered is not part of the game as it stands.
    if (xmpp_stanza_get_child_by_name_and_ns(stanza, "delay", xmppns::Delay))
        return;
    if (xmpp_stanza_t* game = xmpp_stanza_get_child_by_name_and_ns(stanza, "game", xmppns::Game)) {
        // The room sends a player's own messages back; the game does not need them, whereas chat
        // shows them. A stanza with a game element is never read as chat as well.
        if (senderNick == nick())
            return;
        if (const auto text = boundedText(game, MaxPayloadBytes))
            emit payloadReceived(roomAddress, occupant->address, *text);
        return;
    }
    if (xmpp_stanza_t* body = xmpp_stanza_get_child_by_name(stanza, "body")) {
        const auto text = boundedText(body, MaxChatBytes);
        if (text && !text->isEmpty())
            emit chatReceived(roomAddress, occupant->address, *text);
    }
}

// Keeps the occupants of each room up to date and moves the player's own entry along. Presence
// from outside the known rooms is ignored.
void XmppLink::handlePresence(xmpp_stanza_t* stanza)
{
    const QString from = attributeOf(stanza, "from");
    const QString roomAddress = AddressParts::bare(from);
    const QString occupantNick = AddressParts::resource(from);
    auto room = m_rooms.find(roomAddress);
    if (room == m_rooms.end() || occupantNick.isEmpty())
        return;
    const QString type = attributeOf(stanza, "type");
    if (type == QLatin1String("error")) {
        // Before entry an error means the join was refused. Once inside, an error does not cost
        // the player the room.
        if (!room->entered) {
            const QString condition = errorCondition(stanza);
            refuse(roomAddress, condition == QLatin1String("registration-required")
                                    ? tr("Only the invited may enter this game's room.")
                                    : tr("The game's room refused entry: %1").arg(condition));
        }
        return;
    }
    xmpp_stanza_t* mucUser = xmpp_stanza_get_child_by_name_and_ns(stanza, "x", xmppns::MucUser);
    if (!mucUser)
        return;
    const bool self = hasStatus(mucUser, "110") || occupantNick == nick();
    if (type == QLatin1String("unavailable")) {
        room->occupants.remove(occupantNick);
        const bool putOut = hasStatus(mucUser, "301") || hasStatus(mucUser, "307") ||
                            hasStatus(mucUser, "321") || hasStatus(mucUser, "322") ||
                            xmpp_stanza_get_child_by_name(mucUser, "destroy");
        // The room stays in m_rooms, which is what lets connected() join it again.
        if (self && !putOut) {
            // Not put out of the room (the server shutting down, say): entered again with the
            // next session.
            room->entered = false;
            room->occupants.clear();
        } else if (self && room->entered) {
            refuse(roomAddress, tr("You are no longer in the game's room."));
            return;
        }
        emit membersChanged(roomAddress, members(roomAddress));
        return;
    }
    xmpp_stanza_t* item = xmpp_stanza_get_child_by_name(mucUser, "item");
    const QString affiliation = attributeOf(item, "affiliation");
    Occupant occupant;
    occupant.address = AddressParts::bare(attributeOf(item, "jid"));
    // Without a usable real address the occupant is still recorded, but members() skips it and
    // handleMessage() drops its messages.
    if (!AddressParts::isBareAccount(occupant.address))
        occupant.address.clear();
    occupant.member = affiliation == QLatin1String("owner") ||
                      affiliation == QLatin1String("admin") ||
                      affiliation == QLatin1String("member");
    // Replaces the earlier record, so a changed affiliation takes effect at once. It comes before
    // selfEntered() so that the first member list includes this player. Others' presence may raise
    // membersChanged before roomEntered.
    room->occupants.insert(occupantNick, occupant);
    if (self && !room->entered)
        selfEntered(roomAddress, hasStatus(mucUser, "201"));
    else
        emit membersChanged(roomAddress, members(roomAddress));
}

void XmppLink::selfEntered(const QString& roomAddress, bool created)
{
    Room& room = m_rooms[roomAddress];
    if (created && !room.owner) {
        // The room is gone and entering made a new, open one: it is left, which removes it.
        refuse(roomAddress, tr("The game's room is gone."));
        return;
    }
    // A room just made is not entered yet: it must first be configured and the invited admitted,
    // or the game could start before they can come in.
    if (created) {
        const QString id = nextId();
        m_requests.insert(id, {roomAddress, RoomStep::Configured, QString(), false});
        xmpp_id_handler_add(m_connection.get(), &XmppLink::onRoomRequest, id.toUtf8().constData(),
                            this);
        send(m_stanzas.configure(roomAddress, id));
        return;
    }
    markEntered(roomAddress);
}

void XmppLink::markEntered(const QString& roomAddress)
{
    // Set before the signals, so that a listener to roomEntered can send at once.
    m_rooms[roomAddress].entered = true;
    emit roomEntered(roomAddress);
    emit membersChanged(roomAddress, members(roomAddress));
}

void XmppLink::handleRoomRequest(xmpp_stanza_t* stanza)
{
    // Taking the record out makes each answer count once. An unknown id gives an empty record, and
    // a room left in the meantime is no longer found; both end here.
    const PendingRequest request = m_requests.take(attributeOf(stanza, "id"));
    if (request.room.isEmpty() || !m_rooms.contains(request.room))
        return;
    if (attributeOf(stanza, "type") != QLatin1String("result")) {
        refuse(request.room,
               tr("The game's room could not be made ready: %1").arg(errorCondition(stanza)));
        return;
    }
    Room& room = m_rooms[request.room];
    if (request.step == RoomStep::Configured) {
        if (room.invited.isEmpty())
            markEntered(request.room);
        else
            admit(request.room, room.invited, true);
        return;
    }
    // Invited only after the server has admitted the address, so the guest is not turned away at
    // the door.
    send(m_stanzas.invitation(request.address, request.room));
    --room.admissionsAwaited;
    // With two invited the count goes from 2 to 1 and then to 0, and only the last answer opens
    // the room.
    if (request.makesReady && room.admissionsAwaited == 0)
        markEntered(request.room);
}

// The one way out of a room against the player's wish. It is removed before the signal, so a
// listener finds it gone, and a second refusal of the same room does nothing.
void XmppLink::refuse(const QString& room, const QString& reason)
{
    if (!m_rooms.contains(room))
        return;
    send(m_stanzas.leave(room, nick()));
    m_rooms.remove(room);
    emit roomRefused(room, reason);
}

} // namespace tumbo
