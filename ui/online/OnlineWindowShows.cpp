// SPDX-License-Identifier: GPL-3.0-or-later
// What the Play Online window is told, and how each control shows it.
#include "OnlineWindow.h"

#include "Announcer.h"
#include "BoardRow.h"
#include "ComputerPlayerTexts.h"
#include "ComputerPlayers.h"
#include "OnlineTexts.h"
#include "Spoken.h"
#include "XmppAddress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace tumbo {

namespace {

// Takes in what the window is told and brings its controls into line. The slots that keep state
// store it first and stop there if the controls are not built yet; otherwise they update their own
// control and, where buttons depend on the change, call refresh. That method works out what is
// shown and enabled from the stored fields and the current selections, so it has to run after both
// are settled. The describe methods give lists and the password field a spoken name that carries
// their content or state, and news goes to the announcer.
bool connected(ConnectionStatus status)
{
    return status == ConnectionStatus::Online;
}

// Whether the account is in use or on its way: it cannot be changed meanwhile.
bool engaged(ConnectionStatus status)
{
    // Reconnecting counts here but not in connected(): the account stays locked and Disconnect
    // stays available, while inviting, chatting and starting wait for Online.
    return status == ConnectionStatus::Connecting || status == ConnectionStatus::Online ||
           status == ConnectionStatus::Reconnecting;
}

} // namespace

void OnlineWindow::showAccount(const QString& address, bool passwordKept)
{
    m_account = address;
    m_passwordKept = passwordKept;
    if (!built())
        return;
    m_edAddress->setText(address);
    // A password typed for the earlier account must not be used with this one. The spoken state is
    // renewed below, once the field is empty.
    m_edPassword->clear();
    m_cbRemember->setChecked(passwordKept);
    describePassword();
}

void OnlineWindow::setConnectionStatus(ConnectionStatus status, const QString& detail)
{
    const QString shownDetail = OnlineTexts::oneLine(detail, ChatLineMaxLength);
    // Compared in the shortened form, which is the one stored; a long raw detail would otherwise
    // look new at each report. It must be worked out before the fields are overwritten.
    const bool changed = status != m_status || shownDetail != m_statusDetail;
    m_status = status;
    m_statusDetail = shownDetail;
    if (!built())
        return;
    refresh();
    // The label already holds the new text, because refresh has just written it. Repeating the
    // same status and detail is not announced.
    if (changed)
        m_announcer->announce(m_lblStatus->text());
}

void OnlineWindow::showAccountProblem(const QString& problem)
{
    if (built())
        showProblem(m_lblAccountProblem, OnlineTexts::oneLine(problem, ChatLineMaxLength));
}

void OnlineWindow::showInvitations(const QList<OnlineInvitation>& invitations)
{
    m_invitations = invitations;
    if (!built())
        return;
    // Read before clear, which drops the selection.
    const int wasRow = selectedRow(m_lstInvitations);
    m_lstInvitations->clear();
    QStringList spoken;
    for (const OnlineInvitation& invitation : invitations) {
        const QString text =
            OnlineTexts::invitation(OnlineTexts::oneLine(invitation.from, XmppAddress::MaxLength));
        auto* item = new QListWidgetItem(text, m_lstInvitations);
        item->setData(Qt::AccessibleTextRole, text);
        spoken << text;
    }
    if (wasRow >= 0 && wasRow < m_lstInvitations->count())
        m_lstInvitations->setCurrentRow(wasRow);
    Spoken::setName(m_lstInvitations,
                    invitations.isEmpty()
                        ? tr("Invitations: none")
                        : tr("Invitations: %1").arg(spoken.join(QStringLiteral("; "))));
    // Comes after the row is restored, since Accept and Decline depend on the selection.
    refresh();
}

void OnlineWindow::showSeats(const QList<OnlineSeat>& seats, bool host)
{
    m_seats = seats;
    m_host = host;
    if (!built())
        return;
    const int wasRow = selectedRow(m_lstSeats);
    // Seats count from 1 and rows from 0: after a move to seat 3, row 2 is selected. Without a
    // move the former row stays selected.
    const int select = m_seatFollowed > 0 ? m_seatFollowed - 1 : wasRow;
    // Used once, so that later updates keep whatever row the player has chosen since.
    m_seatFollowed = 0;
    {
        // Keeps the list from signalling row changes while it is half filled. The block ends
        // before the name and the buttons are brought up to date below.
        const QSignalBlocker quiet(m_lstSeats);
        m_lstSeats->clear();
        for (int seat = 1; seat <= seats.size(); ++seat) {
            auto* item =
                new QListWidgetItem(OnlineTexts::seatListed(seat, seats[seat - 1]), m_lstSeats);
            item->setData(Qt::AccessibleTextRole, OnlineTexts::seatSpoken(seat, seats[seat - 1]));
        }
        if (select >= 0 && select < m_lstSeats->count())
            m_lstSeats->setCurrentRow(select);
    }
    describeSeats();
    refresh();
}

void OnlineWindow::setEveryMachineReady(bool ready)
{
    m_everyoneReady = ready;
    if (built())
        refresh();
}

void OnlineWindow::showChatLine(const QString& from, const QString& line)
{
    const QString shown = OnlineTexts::chatLine(OnlineTexts::oneLine(from, XmppAddress::MaxLength),
                                                OnlineTexts::oneLine(line, ChatLineMaxLength));
    m_chat << shown;
    // One line is added at a time, so removing one is enough: the 501st line pushes out the first
    // and 500 remain. The list widget below is trimmed in the same way.
    if (m_chat.size() > ChatLinesKept)
        m_chat.removeFirst();
    if (!built())
        return;
    m_lstChat->addItem(shown);
    if (m_lstChat->count() > ChatLinesKept)
        delete m_lstChat->takeItem(0);
    m_lstChat->scrollToBottom();
    describeChat();
    m_announcer->announce(shown);
}

void OnlineWindow::offerNames(const std::vector<std::string>& names)
{
    m_names = names;
    if (!built())
        return;
    // The choice is remembered by the bare name in the item's data, as a computer player's visible
    // text is built from its strength too. It must be read before the box is cleared.
    const QString shown = m_cbBring->currentData().toString();
    m_cbBring->clear();
    // As the Pick Players boxes offer them: each once, alphabetical whatever the letter case.
    QStringList people;
    for (const std::string& name : names) {
        const QString person = QString::fromStdString(name);
        // Computer players among the names are left out here because they are added from their own
        // table below. Names differing only in letter case count as different people.
        if (!isComputerPlayerName(name) && !people.contains(person))
            people << person;
    }
    std::sort(people.begin(), people.end(), [](const QString& a, const QString& b) {
        const int ignoringCase = a.compare(b, Qt::CaseInsensitive);
        // Names equal but for case are ordered by an exact comparison, so "Ann" comes before "ann"
        // whatever order they arrived in.
        return ignoringCase != 0 ? ignoringCase < 0 : a < b;
    });
    for (const QString& person : people)
        m_cbBring->addItem(person, person);
    for (const ComputerPlayer& computer : ComputerPlayers) {
        const QString name = QString::fromLatin1(computer.name);
        m_cbBring->addItem(ComputerPlayerTexts::listed(name, computer.strength), name);
    }
    const int row = m_cbBring->findData(shown);
    // Falls back to the first entry when the former name is no longer offered or nothing was
    // chosen before.
    m_cbBring->setCurrentIndex(row >= 0 ? row : 0);
}

void OnlineWindow::refresh()
{
    const bool online = connected(m_status);
    const bool busy = engaged(m_status);
    const QString status = OnlineTexts::status(m_status, m_account, m_statusDetail);
    m_lblStatus->setText(status);
    Spoken::setName(m_lblStatus, Spoken::nameWithValue(tr("Connection"), status));
    m_edAddress->setEnabled(!busy);
    m_edPassword->setEnabled(!busy);
    m_cbRemember->setEnabled(!busy);
    m_btnConnect->setEnabled(!busy);
    m_btnDisconnect->setEnabled(busy);

    m_btnRemoveFriend->setEnabled(selectedRow(m_lstFriends) >= 0);
    m_btnInvite->setEnabled(online && m_lstFriends->count() > 0);
    const bool invitation = selectedRow(m_lstInvitations) >= 0;
    m_btnAccept->setEnabled(online && invitation);
    // Unlike accepting, declining can be asked for without being online.
    m_btnDecline->setEnabled(invitation);

    const int seat = selectedSeat();
    m_btnMoveUp->setVisible(m_host);
    m_btnMoveDown->setVisible(m_host);
    m_btnMoveUp->setEnabled(m_host && seat > 1);
    // Seat 0, none selected, disables both moves; seat 1 cannot go up and the last seat cannot go
    // down.
    m_btnMoveDown->setEnabled(m_host && seat > 0 && seat < m_seats.size());
    // The test for a selected seat must come first, as seat 0 would index the list at -1.
    m_btnWithdraw->setEnabled(seat > 0 && m_seats[seat - 1].here());
    m_btnBring->setEnabled(online && m_seats.size() < MaxSeats && m_cbBring->count() > 0);
    m_btnStart->setVisible(m_host);
    m_btnStart->setEnabled(online && m_host && m_everyoneReady && !m_seats.isEmpty());
    m_btnSend->setEnabled(online);
}

void OnlineWindow::describeFriends()
{
    // Read from the widget itself, so this has to be called after each change to its rows.
    QStringList friends;
    for (int row = 0; row < m_lstFriends->count(); ++row)
        friends << m_lstFriends->item(row)->text();
    Spoken::setName(m_lstFriends, friends.isEmpty()
                                      ? tr("Friends to invite: none")
                                      : tr("Friends to invite: %1").arg(friends.join(", ")));
}

void OnlineWindow::describeSeats()
{
    QStringList seats;
    for (int seat = 1; seat <= m_seats.size(); ++seat)
        seats << OnlineTexts::seatSpoken(seat, m_seats[seat - 1]);
    Spoken::setName(m_lstSeats, seats.isEmpty()
                                    ? tr("Seats: none yet")
                                    : tr("Seats: %1").arg(seats.join(QStringLiteral("; "))));
}

void OnlineWindow::describeChat()
{
    Spoken::setName(m_lstChat, m_chat.isEmpty() ? tr("Chat: nothing said yet")
                                                : tr("Chat, last line: %1").arg(m_chat.back()));
}

// What the password field holds is never said: only whether one is there.
void OnlineWindow::describePassword()
{
    // A typed password goes before a kept one, matching what Connect sends.
    const QString state = !m_edPassword->text().isEmpty() ? tr("typed")
                          : m_passwordKept                ? tr("kept")
                                                          : tr("empty");
    Spoken::setName(m_edPassword, tr("Password: %1").arg(state));
}

void OnlineWindow::showProblem(QLabel* label, const QString& problem)
{
    label->setText(problem);
    // An empty problem clears the label and hides it, which is how callers take back an earlier
    // one.
    label->setVisible(!problem.isEmpty());
    Spoken::setName(label, problem.isEmpty() ? QString() : tr("Problem: %1").arg(problem));
    m_announcer->announce(problem);
}

int OnlineWindow::selectedSeat() const
{
    const int row = selectedRow(m_lstSeats);
    // The bound is checked against m_seats, not the widget, so a nonzero result can index m_seats
    // at seat - 1 even when the two differ in length.
    return row >= 0 && row < m_seats.size() ? row + 1 : 0;
}

} // namespace tumbo
