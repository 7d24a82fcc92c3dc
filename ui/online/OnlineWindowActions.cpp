// SPDX-License-Identifier: GPL-3.0-or-later
// What the player asks for in the Play Online window, checked before it is reported.
#include "OnlineWindow.h"

#include "XmppAddress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tumbo {

// Turns the player's clicks into signals once they hold up against the controls and the fields the
// window keeps. A bad address or a missing password is explained in a problem label, while an
// empty or out-of-range choice is dropped silently. The friends to invite are read from their list
// widget, whereas a selected row in the seats or invitations is looked up in m_seats or
// m_invitations.
void OnlineWindow::btnConnectClick()
{
    const QString address = XmppAddress::cleaned(m_edAddress->text());
    const AddressFault fault = XmppAddress::fault(address);
    if (fault != AddressFault::None) {
        showProblem(m_lblAccountProblem, XmppAddress::faultText(fault));
        m_edAddress->setFocus(Qt::OtherFocusReason);
        return;
    }
    const bool keptOneForThis = m_passwordKept && XmppAddress::sameAccount(address, m_account);
    if (m_edPassword->text().isEmpty() && !keptOneForThis) {
        showProblem(m_lblAccountProblem, tr("Type the password of this address."));
        m_edPassword->setFocus(Qt::OtherFocusReason);
        return;
    }
    showProblem(m_lblAccountProblem, QString());
    m_edAddress->setText(address);
    // Set before the signal, so that a status reported while it is handled is already shown with
    // this account.
    m_account = address;
    emit connectRequested(address, m_edPassword->text(), m_cbRemember->isChecked());
}

void OnlineWindow::btnAddFriendClick()
{
    const QString address = XmppAddress::cleaned(m_edFriend->text());
    const AddressFault fault = XmppAddress::fault(address);
    QString problem;
    if (fault != AddressFault::None)
        problem = XmppAddress::faultText(fault);
    else if (XmppAddress::sameAccount(address, XmppAddress::cleaned(m_edAddress->text())))
        problem = tr("That is your own address.");
    else if (m_lstFriends->count() >= FriendsMax)
        problem = tr("A game has room for %1 friends at most.").arg(FriendsMax);
    // The loop runs only while nothing is wrong yet, so the first problem found is the one shown.
    for (int row = 0; problem.isEmpty() && row < m_lstFriends->count(); ++row) {
        if (XmppAddress::sameAccount(address, m_lstFriends->item(row)->text()))
            problem = tr("%1 is on the list already.").arg(address);
    }
    showProblem(m_lblInviteProblem, problem);
    if (!problem.isEmpty()) {
        m_edFriend->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_lstFriends->addItem(address);
    m_edFriend->clear();
    describeFriends();
    refresh();
}

void OnlineWindow::btnRemoveFriendClick()
{
    const int row = selectedRow(m_lstFriends);
    if (row < 0)
        return;
    // takeItem gives up ownership of the item, so it has to be deleted here.
    delete m_lstFriends->takeItem(row);
    showProblem(m_lblInviteProblem, QString());
    describeFriends();
    refresh();
}

void OnlineWindow::btnInviteClick()
{
    QStringList addresses;
    for (int row = 0; row < m_lstFriends->count(); ++row)
        addresses << m_lstFriends->item(row)->text();
    if (addresses.isEmpty())
        return;
    emit inviteRequested(addresses);
}

void OnlineWindow::answerInvitation(bool accept)
{
    const int row = selectedRow(m_lstInvitations);
    if (row < 0 || row >= m_invitations.size())
        return;
    // A copy, because a slot of the signal may call showInvitations, which replaces the list a
    // reference would point into.
    const OnlineInvitation invitation = m_invitations[row];
    if (accept)
        emit invitationAccepted(invitation);
    else
        emit invitationDeclined(invitation);
}

void OnlineWindow::moveSeat(int by)
{
    const int from = selectedSeat();
    const int to = from + by;
    // With four seats, moving seat 4 down would give 5, so nothing is asked.
    if (!m_host || from == 0 || to < 1 || to > m_seats.size())
        return;
    // Noted before the signal, since showSeats may run inside it and needs this to select the
    // moved seat.
    m_seatFollowed = to;
    emit seatMoveRequested(from, to);
}

void OnlineWindow::btnBringClick()
{
    const QString name = m_cbBring->currentData().toString();
    if (!name.isEmpty())
        emit seatBrought(name);
}

void OnlineWindow::btnWithdrawClick()
{
    const int seat = selectedSeat();
    // Seat 0 means none selected, and must be ruled out before the list, which counts from 0, is
    // indexed.
    if (seat > 0 && m_seats[seat - 1].here())
        emit seatWithdrawn(seat);
}

void OnlineWindow::btnSendClick()
{
    const QString line = m_edChat->text().trimmed();
    if (line.isEmpty())
        return;
    emit chatLineSent(line);
    m_edChat->clear();
}

} // namespace tumbo
