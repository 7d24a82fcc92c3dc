// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CredentialStore.h"
#include "OnlineValues.h"
#include "XmppLink.h"

#include <QList>
#include <QObject>
#include <QString>

namespace tumbo {

class OnlineWindow;

// The Play Online window wired to the network: what the player asks for there reaches the link
// and the keyring, and what the link reports reaches the window. One game room at a time.
class OnlineSession : public QObject
{
    Q_OBJECT

public:
    // Invitations kept for answering; older ones drop off when more arrive.
    static constexpr int InvitationsKept = 20;

    explicit OnlineSession(OnlineWindow& window, QObject* parent = nullptr);
    // A keyring service of its own keeps tests away from the player's entries.
    OnlineSession(OnlineWindow& window, const QString& keyringService, QObject* parent);

    void setServer(const XmppLink::Server& server) { m_link.setServer(server); }
    // The group room service of the account's server: conference.<domain>, the name most
    // servers give it.
    static QString roomServiceOf(const QString& address);

    const XmppLink& link() const { return m_link; }
    // The game's room, once made or accepted; empty before.
    QString room() const { return m_room; }

private:
    void wire();
    void connectRequested(const QString& address, const QString& password, bool remember);
    void disconnectRequested();
    void rememberPasswordChanged(bool remember);
    void stateChanged(XmppState state, const QString& statusText);
    void inviteRequested(const QStringList& addresses);
    void invitationReceived(const QString& from, const QString& room);
    void answerInvitation(const OnlineInvitation& invitation, bool accept);
    void chatLineSent(const QString& line);
    void chatReceived(const QString& room, const QString& from, const QString& text);
    void passwordRecalled(const QString& address, const QString& password);
    void passwordNotRecalled(const QString& address, const QString& reason);
    void passwordNotKept(const QString& address, const QString& reason);

    OnlineWindow& m_window;
    XmppLink m_link;
    CredentialStore m_store;
    QString m_account;
    // A typed password to keep, held only until the server takes it or refuses it.
    QString m_passwordToKeep;
    bool m_remember = false;
    QList<OnlineInvitation> m_invitations;
    QString m_room;
};

} // namespace tumbo
