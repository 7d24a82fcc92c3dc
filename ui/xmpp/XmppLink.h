// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RoomStanzas.h"
#include "StropheHandles.h"
#include "StropheLog.h"
#include "XmppStatus.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

namespace tumbo {

class StropheLoop;

// One player's connection to the network, and the game rooms it is in. TLS is required and the
// server's certificate checked, always. A cut connection is taken up again by itself: the same
// session where the server kept it, else a new one that enters the rooms again.
//
// What arrives from the network is handed on only from a room entered, from an occupant whose
// real address the room shows and who is one of its members, in the game's own element or as a
// chat line, and within the sizes below; everything else is dropped.
class XmppLink : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype MaxPayloadBytes = 32 * 1024;
    static constexpr qsizetype MaxChatBytes = 2 * 1024;

    struct Server
    {
        QString host;     // where to connect; empty: the address's domain
        quint16 port = 0; // 0: the usual port
        // A certificate authority the server's certificate is checked against, besides the
        // system's; for servers of one's own.
        QString authorityFile;
    };

    explicit XmppLink(QObject* parent = nullptr);
    ~XmppLink() override;

    void setServer(const Server& server) { m_server = server; }
    // address is local@domain. The password goes to the client library and nowhere else.
    void connectTo(const QString& address, const QString& password);
    void disconnectFromServer();

    XmppState state() const { return m_state; }
    QString statusText() const { return XmppStatus::text(m_state, m_address); }
    QString address() const { return m_address; }

    // Makes a new room on the group room service for a game, lets in only the player and the
    // invited, and invites them once it is ready (roomEntered). Returns the room's address, or
    // nothing when not connected or an address is not an account's.
    QString createRoom(const QString& service, const QStringList& invited);
    // In a room this player made: lets the addresses in and invites them.
    bool invite(const QString& room, const QStringList& addresses);
    void joinRoom(const QString& room);
    void leaveRoom(const QString& room);
    // False when not in the room or the text is too long to send.
    bool sendPayload(const QString& room, const QString& text);
    bool sendChat(const QString& room, const QString& text);
    // The real addresses of the room's members present, this player among them.
    QStringList members(const QString& room) const;

    // How often the client library has run: an idle connection does not add to it.
    int wakeUps() const;

signals:
    void stateChanged(tumbo::XmppState state, const QString& statusText);
    void invitationReceived(const QString& from, const QString& room);
    // In the room, ready for the game; again after a new session entered it again.
    void roomEntered(const QString& room);
    // reason in the player's words.
    void roomRefused(const QString& room, const QString& reason);
    void membersChanged(const QString& room, const QStringList& addresses);
    // Another member's game message.
    void payloadReceived(const QString& room, const QString& from, const QString& text);
    // Every member's chat line, this player's own as the room passed it on.
    void chatReceived(const QString& room, const QString& from, const QString& text);

private:
    struct Occupant
    {
        QString address; // the real bare address; empty when the room did not show it
        bool member = false;
    };
    struct Room
    {
        QHash<QString, Occupant> occupants; // by nick
        QStringList invited;
        bool owner = false; // made by this player: it configures the room if it is new
        bool entered = false;
        int admissionsAwaited = 0;
    };
    enum class RoomStep
    {
        Configured,
        MemberAdmitted,
    };
    struct PendingRequest
    {
        QString room;
        RoomStep step;
        QString address;
        bool makesReady = false; // the room is entered once all invited are admitted
    };

    static void onConnection(xmpp_conn_t* connection, xmpp_conn_event_t event, int error,
                             xmpp_stream_error_t* streamError, void* self);
    static int onMessage(xmpp_conn_t* connection, xmpp_stanza_t* stanza, void* self);
    static int onPresence(xmpp_conn_t* connection, xmpp_stanza_t* stanza, void* self);
    static int onRoomRequest(xmpp_conn_t* connection, xmpp_stanza_t* stanza, void* self);

    void connected();
    void disconnected();
    void reconnect();
    bool startConnection();
    void setState(XmppState state);
    void send(const Stanza& stanza);
    void handleMessage(xmpp_stanza_t* stanza);
    void handlePresence(xmpp_stanza_t* stanza);
    void handleRoomRequest(xmpp_stanza_t* stanza);
    void selfEntered(const QString& room, bool created);
    void admit(const QString& room, const QStringList& addresses, bool makesReady);
    void markEntered(const QString& room);
    void refuse(const QString& room, const QString& reason);
    QString nextId();
    QString nick() const { return m_address; }

    StropheContext m_context;
    StropheConnection m_connection;
    std::unique_ptr<StropheLoop> m_loop;
    StropheLog m_log;
    RoomStanzas m_stanzas;
    Server m_server;
    QString m_address;
    XmppState m_state = XmppState::Offline;
    QHash<QString, Room> m_rooms;
    QHash<QString, PendingRequest> m_requests; // by stanza id
    QTimer m_retry;
    int m_retries = 0;
    int m_nextId = 0;
    bool m_everConnected = false;
    bool m_closing = false;
    bool m_certificateRejected = false;
    bool m_destroying = false;
};

} // namespace tumbo
