// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LazyDialog.h"
#include "OnlineValues.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tumbo {

class Announcer;

// The Play Online window: the account and its connection, friends to invite, invitations that
// arrived, the seats of the game and its chat. It only reports what the player asks for and
// shows what it is told; the connection and the game are elsewhere.
class OnlineWindow : public LazyDialog
{
    Q_OBJECT
public:
    explicit OnlineWindow(QWidget* parent);

    static constexpr int ChatLineMaxLength = 200;
    // The lines of chat the window keeps; older ones drop off the top.
    static constexpr int ChatLinesKept = 500;
    // Every other machine brings a seat at least.
    static constexpr int FriendsMax = 5;
    static constexpr int PasswordMaxLength = 1024;
    static constexpr int NameMaxLength = 64;

    static QColor designColor();

    // Game, Play Online...: shows the window, or brings it to the front.
    void showOnline();

public slots:
    // The account the window offers: its address, and whether a password for it is kept, in
    // which case Connect needs none typed.
    void showAccount(const QString& address, bool passwordKept);
    void setConnectionStatus(ConnectionStatus status, const QString& detail = QString());
    // What went wrong with the account beside the connection, e.g. a password that could not be
    // kept; empty clears it.
    void showAccountProblem(const QString& problem);
    void showInvitations(const QList<OnlineInvitation>& invitations);
    // The seats as the host orders them; host is whether this machine is the host.
    void showSeats(const QList<OnlineSeat>& seats, bool host);
    void setEveryMachineReady(bool ready);
    void showChatLine(const QString& from, const QString& line);
    // The names this machine can seat: the roster's, then the computer players.
    void offerNames(const std::vector<std::string>& names);

signals:
    // password is empty when the kept one is to be used.
    void connectRequested(const QString& address, const QString& password, bool rememberPassword);
    void disconnectRequested();
    // Unticked, the kept password is to be forgotten.
    void rememberPasswordChanged(bool remember);
    void inviteRequested(const QStringList& addresses);
    void invitationAccepted(const OnlineInvitation& invitation);
    void invitationDeclined(const OnlineInvitation& invitation);
    // Seats are 1..MaxSeats, in the host's order.
    void seatMoveRequested(int from, int to);
    void seatBrought(const QString& name);
    void seatWithdrawn(int seat);
    void readyChanged(bool ready);
    void startGameRequested();
    void chatLineSent(const QString& line);

protected:
    void buildControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildAccount();
    QWidget* buildInvite();
    QWidget* buildInvitations();
    QWidget* buildSeats();
    QWidget* buildChat();
    void setTabOrder();

    void btnConnectClick();
    void btnAddFriendClick();
    void btnRemoveFriendClick();
    void btnInviteClick();
    void answerInvitation(bool accept);
    void moveSeat(int by);
    void btnBringClick();
    void btnWithdrawClick();
    void btnSendClick();

    // Shows what stands: the connection, the seats and the choices made, in every control.
    void refresh();
    void describeFriends();
    void describeSeats();
    void describeChat();
    void describePassword();
    void showProblem(QLabel* label, const QString& problem);
    int selectedSeat() const; // 1..; 0 when none
    // The row chosen in the list, or -1.
    static int selectedRow(const QListWidget* list);

    // What the window was told, kept until its controls are made.
    ConnectionStatus m_status = ConnectionStatus::Offline;
    QString m_statusDetail;
    QString m_account;
    bool m_passwordKept = false;
    QList<OnlineInvitation> m_invitations;
    QList<OnlineSeat> m_seats;
    bool m_host = false;
    bool m_everyoneReady = false;
    QStringList m_chat;
    std::vector<std::string> m_names;
    // The seat to select when the seats are next shown, after a move.
    int m_seatFollowed = 0;

    QLineEdit* m_edAddress = nullptr;
    QLineEdit* m_edPassword = nullptr;
    QCheckBox* m_cbRemember = nullptr;
    QPushButton* m_btnConnect = nullptr;
    QPushButton* m_btnDisconnect = nullptr;
    QLabel* m_lblStatus = nullptr;
    QLabel* m_lblAccountProblem = nullptr;
    QLineEdit* m_edFriend = nullptr;
    QPushButton* m_btnAddFriend = nullptr;
    QListWidget* m_lstFriends = nullptr;
    QPushButton* m_btnRemoveFriend = nullptr;
    QPushButton* m_btnInvite = nullptr;
    QLabel* m_lblInviteProblem = nullptr;
    QListWidget* m_lstInvitations = nullptr;
    QPushButton* m_btnAccept = nullptr;
    QPushButton* m_btnDecline = nullptr;
    QListWidget* m_lstSeats = nullptr;
    QPushButton* m_btnMoveUp = nullptr;
    QPushButton* m_btnMoveDown = nullptr;
    QComboBox* m_cbBring = nullptr;
    QPushButton* m_btnBring = nullptr;
    QPushButton* m_btnWithdraw = nullptr;
    QCheckBox* m_cbReady = nullptr;
    QPushButton* m_btnStart = nullptr;
    QListWidget* m_lstChat = nullptr;
    QLineEdit* m_edChat = nullptr;
    QPushButton* m_btnSend = nullptr;
    // What screen readers are told as news: a problem, a change of the connection, a line said.
    Announcer* m_announcer = nullptr;
};

} // namespace tumbo
