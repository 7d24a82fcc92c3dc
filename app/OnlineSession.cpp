// SPDX-License-Identifier: GPL-3.0-or-later
#include "OnlineSession.h"

#include "OnlineWindow.h"

namespace tumbo {

namespace {

ConnectionStatus statusOf(XmppState state)
{
    switch (state) {
    case XmppState::Offline:
        return ConnectionStatus::Offline;
    case XmppState::Connecting:
        return ConnectionStatus::Connecting;
    case XmppState::Connected:
    case XmppState::Resumed:
        return ConnectionStatus::Online;
    case XmppState::Reconnecting:
        return ConnectionStatus::Reconnecting;
    case XmppState::WrongPassword:
    case XmppState::UntrustedCertificate:
    case XmppState::Unreachable:
        break;
    }
    return ConnectionStatus::Failed;
}

} // namespace

OnlineSession::OnlineSession(OnlineWindow& window, QObject* parent)
    : QObject(parent), m_window(window)
{
    wire();
}

OnlineSession::OnlineSession(OnlineWindow& window, const QString& keyringService, QObject* parent)
    : QObject(parent), m_window(window), m_store(keyringService, nullptr)
{
    wire();
}

QString OnlineSession::roomServiceOf(const QString& address)
{
    return QStringLiteral("conference.") + address.section(QLatin1Char('@'), 1);
}

void OnlineSession::wire()
{
    connect(&m_window, &OnlineWindow::connectRequested, this, &OnlineSession::connectRequested);
    connect(&m_window, &OnlineWindow::disconnectRequested, this,
            &OnlineSession::disconnectRequested);
    connect(&m_window, &OnlineWindow::rememberPasswordChanged, this,
            &OnlineSession::rememberPasswordChanged);
    connect(&m_window, &OnlineWindow::inviteRequested, this, &OnlineSession::inviteRequested);
    connect(&m_window, &OnlineWindow::invitationAccepted, this,
            [this](const OnlineInvitation& invitation) { answerInvitation(invitation, true); });
    connect(&m_window, &OnlineWindow::invitationDeclined, this,
            [this](const OnlineInvitation& invitation) { answerInvitation(invitation, false); });
    connect(&m_window, &OnlineWindow::chatLineSent, this, &OnlineSession::chatLineSent);

    connect(&m_link, &XmppLink::stateChanged, this, &OnlineSession::stateChanged);
    connect(&m_link, &XmppLink::invitationReceived, this, &OnlineSession::invitationReceived);
    connect(&m_link, &XmppLink::chatReceived, this, &OnlineSession::chatReceived);

    connect(&m_store, &CredentialStore::recalled, this, &OnlineSession::passwordRecalled);
    connect(&m_store, &CredentialStore::notRecalled, this, &OnlineSession::passwordNotRecalled);
    connect(&m_store, &CredentialStore::notKept, this, &OnlineSession::passwordNotKept);
    connect(&m_store, &CredentialStore::remembered, this, [this](const QString& address) {
        if (address == m_account)
            m_window.showAccount(address, true);
    });
}

void OnlineSession::connectRequested(const QString& address, const QString& password, bool remember)
{
    m_account = address;
    m_remember = remember;
    m_window.showAccountProblem(QString());
    if (password.isEmpty()) {
        m_passwordToKeep.clear();
        m_window.setConnectionStatus(ConnectionStatus::Connecting);
        m_store.recall(address);
        return;
    }
    m_passwordToKeep = remember ? password : QString();
    m_link.connectTo(address, password);
}

void OnlineSession::disconnectRequested()
{
    m_passwordToKeep.clear();
    m_link.disconnectFromServer();
}

void OnlineSession::rememberPasswordChanged(bool remember)
{
    m_remember = remember;
    if (!remember && !m_account.isEmpty())
        m_store.forget(m_account);
}

void OnlineSession::stateChanged(XmppState state, const QString& statusText)
{
    const ConnectionStatus status = statusOf(state);
    m_window.setConnectionStatus(status,
                                 status == ConnectionStatus::Failed ? statusText : QString());
    if (status == ConnectionStatus::Online && !m_passwordToKeep.isEmpty()) {
        // Kept only once the server took it: a mistyped password is never kept.
        if (m_remember)
            m_store.remember(m_account, m_passwordToKeep);
        m_passwordToKeep.clear();
    }
    if (status == ConnectionStatus::Failed)
        m_passwordToKeep.clear();
    if (state == XmppState::Offline || status == ConnectionStatus::Failed)
        m_room.clear();
}

void OnlineSession::inviteRequested(const QStringList& addresses)
{
    const QString room = m_link.createRoom(roomServiceOf(m_link.address()), addresses);
    if (room.isEmpty()) {
        m_window.showAccountProblem(tr("Connect first: invitations go through your account."));
        return;
    }
    if (!m_room.isEmpty() && m_room != room)
        m_link.leaveRoom(m_room);
    m_room = room;
}

void OnlineSession::invitationReceived(const QString& from, const QString& room)
{
    const OnlineInvitation arrived{from, room};
    m_invitations.removeAll(arrived);
    m_invitations.append(arrived);
    while (m_invitations.size() > InvitationsKept)
        m_invitations.removeFirst();
    m_window.showInvitations(m_invitations);
}

void OnlineSession::answerInvitation(const OnlineInvitation& invitation, bool accept)
{
    if (!m_invitations.removeAll(invitation))
        return;
    m_window.showInvitations(m_invitations);
    if (!accept)
        return;
    if (!m_room.isEmpty() && m_room != invitation.room)
        m_link.leaveRoom(m_room);
    m_room = invitation.room;
    m_link.joinRoom(m_room);
}

void OnlineSession::chatLineSent(const QString& line)
{
    // The line comes back from the room, and is shown then, as every member sees it.
    if (m_room.isEmpty() || !m_link.sendChat(m_room, line))
        m_window.showAccountProblem(tr("The line was not sent: you are in no game's room."));
}

void OnlineSession::chatReceived(const QString& room, const QString& from, const QString& text)
{
    if (room == m_room)
        m_window.showChatLine(from, text);
}

void OnlineSession::passwordRecalled(const QString& address, const QString& password)
{
    if (address == m_account)
        m_link.connectTo(address, password);
}

void OnlineSession::passwordNotRecalled(const QString& address, const QString& reason)
{
    if (address != m_account)
        return;
    m_window.setConnectionStatus(ConnectionStatus::Offline);
    m_window.showAccount(address, false);
    m_window.showAccountProblem(reason);
}

void OnlineSession::passwordNotKept(const QString& address, const QString& reason)
{
    if (address != m_account)
        return;
    m_window.showAccountProblem(reason);
}

} // namespace tumbo
