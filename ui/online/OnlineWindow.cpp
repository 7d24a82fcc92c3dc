// SPDX-License-Identifier: GPL-3.0-or-later
#include "OnlineWindow.h"

#include "Announcer.h"
#include "BoardRow.h"
#include "ComputerPlayerTexts.h"
#include "ComputerPlayers.h"
#include "DialogParts.h"
#include "OnlineTexts.h"
#include "Spoken.h"
#include "WindowColors.h"
#include "XmppAddress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tumbo {

namespace {

template <typename T> T* named(T* control, const char* name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption,
                    const QString& spoken)
{
    auto* made = named(new QPushButton(caption, parent), name);
    made->setAutoDefault(false);
    made->setAccessibleName(spoken);
    return made;
}

QLabel* buddyLabel(QWidget* parent, const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

QLabel* problemLabel(QWidget* parent, const char* name)
{
    auto* label = named(new QLabel(parent), name);
    label->setWordWrap(true);
    setTextColor(label, QColor(192, 0, 0));
    label->hide();
    return label;
}

QListWidget* list(QWidget* parent, const char* name)
{
    auto* made = named(new QListWidget(parent), name);
    made->setSelectionMode(QAbstractItemView::SingleSelection);
    return made;
}

QHBoxLayout* row(std::initializer_list<QWidget*> controls)
{
    auto* layout = new QHBoxLayout;
    for (QWidget* control : controls)
        layout->addWidget(control);
    return layout;
}

// A list from this row down, and its two buttons on its right, at its top.
void placeBeside(QGridLayout* grid, int row, QListWidget* list, QWidget* first, QWidget* second)
{
    grid->addWidget(list, row, 0, 2, 1);
    grid->addWidget(first, row, 1);
    grid->addWidget(second, row + 1, 1, Qt::AlignTop);
}

} // namespace

OnlineWindow::OnlineWindow(QWidget* parent) : LazyDialog(parent)
{
    setObjectName(QStringLiteral("OnlineWindow"));
    setWindowTitle(tr("Play Online"));
    makeFixedDialog(this, {620, 440});
    setModal(false);
}

QColor OnlineWindow::designColor()
{
    return QColor(192, 192, 192);
}

int OnlineWindow::selectedRow(const QListWidget* list)
{
    return list->currentItem() != nullptr && list->currentItem()->isSelected() ? list->currentRow()
                                                                               : -1;
}

void OnlineWindow::showOnline()
{
    show();
    raise();
    activateWindow();
}

void OnlineWindow::buildControls()
{
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(8, 8, 8, 8);
    auto* left = new QVBoxLayout;
    left->addWidget(buildAccount());
    left->addWidget(buildInvite());
    left->addWidget(buildInvitations());
    auto* right = new QVBoxLayout;
    right->addWidget(buildSeats());
    right->addWidget(buildChat());
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    setTabOrder();
    // Out of sight: screen readers follow it, nobody needs to see it.
    m_announcer = named(new Announcer(this), "Announcements");
    m_announcer->setGeometry(0, 0, 0, 0);
    m_btnConnect->setDefault(true);
    for (QLineEdit* field : {m_edFriend, m_edChat})
        field->installEventFilter(this);
    // What it was told before it was made.
    showInvitations(m_invitations);
    showSeats(m_seats, m_host);
    describeChat();
    m_edAddress->setFocus(Qt::OtherFocusReason);
}

QWidget* OnlineWindow::buildAccount()
{
    auto* group = named(new QGroupBox(tr("Account"), this), "grpAccount");
    auto* grid = new QGridLayout(group);
    m_edAddress = named(new QLineEdit(m_account, group), "edAddress");
    m_edAddress->setMaxLength(XmppAddress::MaxLength);
    m_edAddress->setPlaceholderText(tr("name@example.org"));
    Spoken::followValue(m_edAddress, tr("XMPP address"));
    m_edPassword = named(new QLineEdit(group), "edPassword");
    m_edPassword->setEchoMode(QLineEdit::Password);
    m_edPassword->setMaxLength(PasswordMaxLength);
    connect(m_edPassword, &QLineEdit::textChanged, this, &OnlineWindow::describePassword);
    m_cbRemember = named(new QCheckBox(tr("Remem&ber password"), group), "cbRemember");
    // What the box shows is said whoever changes it; only the player's change is reported.
    connect(m_cbRemember, &QCheckBox::toggled, this, [this](bool on) {
        Spoken::setName(m_cbRemember,
                        Spoken::nameWithValue(tr("Remember password"), on ? tr("yes") : tr("no")));
    });
    connect(m_cbRemember, &QCheckBox::clicked, this, [this](bool on) {
        // Unticked, the kept password is forgotten: the next connection needs one typed.
        if (!on) {
            m_passwordKept = false;
            describePassword();
        }
        emit rememberPasswordChanged(on);
    });
    m_btnConnect = button(group, "btnConnect", tr("&Connect"), tr("Connect"));
    m_btnDisconnect = button(group, "btnDisconnect", tr("Disc&onnect"), tr("Disconnect"));
    connect(m_btnConnect, &QPushButton::clicked, this, &OnlineWindow::btnConnectClick);
    connect(m_btnDisconnect, &QPushButton::clicked, this, &OnlineWindow::disconnectRequested);
    m_lblStatus = named(new QLabel(group), "lblStatus");
    m_lblStatus->setWordWrap(true);
    m_lblAccountProblem = problemLabel(group, "lblAccountProblem");

    grid->addWidget(buddyLabel(group, tr("&XMPP address:"), m_edAddress), 0, 0);
    grid->addWidget(m_edAddress, 0, 1);
    grid->addWidget(buddyLabel(group, tr("Pass&word:"), m_edPassword), 1, 0);
    grid->addWidget(m_edPassword, 1, 1);
    grid->addWidget(m_cbRemember, 2, 1);
    grid->addLayout(row({m_btnConnect, m_btnDisconnect}), 3, 1);
    grid->addWidget(m_lblAccountProblem, 4, 0, 1, 2);
    grid->addWidget(m_lblStatus, 5, 0, 1, 2);
    Spoken::setName(m_cbRemember, Spoken::nameWithValue(tr("Remember password"), tr("no")));
    m_cbRemember->setChecked(m_passwordKept);
    describePassword();
    return group;
}

QWidget* OnlineWindow::buildInvite()
{
    auto* group = named(new QGroupBox(tr("Invite friends"), this), "grpInvite");
    auto* grid = new QGridLayout(group);
    m_edFriend = named(new QLineEdit(group), "edFriend");
    m_edFriend->setMaxLength(XmppAddress::MaxLength);
    m_edFriend->setPlaceholderText(tr("friend@example.org"));
    Spoken::followValue(m_edFriend, tr("Friend's address"));
    m_btnAddFriend = button(group, "btnAddFriend", tr("&Add"), tr("Add friend"));
    m_lstFriends = list(group, "lstFriends");
    m_btnRemoveFriend = button(group, "btnRemoveFriend", tr("Re&move"), tr("Remove friend"));
    m_btnInvite = button(group, "btnInvite", tr("&Invite"), tr("Invite"));
    m_lblInviteProblem = problemLabel(group, "lblInviteProblem");
    connect(m_btnAddFriend, &QPushButton::clicked, this, &OnlineWindow::btnAddFriendClick);
    connect(m_btnRemoveFriend, &QPushButton::clicked, this, &OnlineWindow::btnRemoveFriendClick);
    connect(m_btnInvite, &QPushButton::clicked, this, &OnlineWindow::btnInviteClick);
    connect(m_lstFriends, &QListWidget::itemSelectionChanged, this, &OnlineWindow::refresh);

    grid->addWidget(buddyLabel(group, tr("&Friend's address:"), m_edFriend), 0, 0, 1, 2);
    grid->addWidget(m_edFriend, 1, 0);
    grid->addWidget(m_btnAddFriend, 1, 1);
    placeBeside(grid, 2, m_lstFriends, m_btnRemoveFriend, m_btnInvite);
    grid->addWidget(m_lblInviteProblem, 4, 0, 1, 2);
    describeFriends();
    return group;
}

QWidget* OnlineWindow::buildInvitations()
{
    auto* group = named(new QGroupBox(tr("Invitations"), this), "grpInvitations");
    auto* grid = new QGridLayout(group);
    m_lstInvitations = list(group, "lstInvitations");
    m_btnAccept = button(group, "btnAccept", tr("Acce&pt"), tr("Accept"));
    m_btnDecline = button(group, "btnDecline", tr("Dec&line"), tr("Decline"));
    connect(m_btnAccept, &QPushButton::clicked, this, [this] { answerInvitation(true); });
    connect(m_btnDecline, &QPushButton::clicked, this, [this] { answerInvitation(false); });
    connect(m_lstInvitations, &QListWidget::itemSelectionChanged, this, &OnlineWindow::refresh);
    grid->addWidget(buddyLabel(group, tr("Recei&ved:"), m_lstInvitations), 0, 0, 1, 2);
    placeBeside(grid, 1, m_lstInvitations, m_btnAccept, m_btnDecline);
    return group;
}

QWidget* OnlineWindow::buildSeats()
{
    auto* group = named(new QGroupBox(tr("Seats"), this), "grpSeats");
    auto* grid = new QGridLayout(group);
    m_lstSeats = list(group, "lstSeats");
    m_btnMoveUp = button(group, "btnMoveUp", tr("Move &Up"), tr("Move seat up"));
    m_btnMoveDown = button(group, "btnMoveDown", tr("Move Dow&n"), tr("Move seat down"));
    m_cbBring = named(new QComboBox(group), "cbBring");
    Spoken::followValue(m_cbBring, tr("Player to bring"));
    m_btnBring = button(group, "btnBring", tr("Brin&g"), tr("Bring player"));
    m_btnWithdraw = button(group, "btnWithdraw", tr("Wit&hdraw"), tr("Withdraw seat"));
    m_cbReady = named(new QCheckBox(tr("&Ready"), group), "cbReady");
    m_btnStart = button(group, "btnStart", tr("&Start Game"), tr("Start Game"));
    connect(m_lstSeats, &QListWidget::itemSelectionChanged, this, &OnlineWindow::refresh);
    connect(m_btnMoveUp, &QPushButton::clicked, this, [this] { moveSeat(-1); });
    connect(m_btnMoveDown, &QPushButton::clicked, this, [this] { moveSeat(+1); });
    connect(m_btnBring, &QPushButton::clicked, this, &OnlineWindow::btnBringClick);
    connect(m_btnWithdraw, &QPushButton::clicked, this, &OnlineWindow::btnWithdrawClick);
    connect(m_cbReady, &QCheckBox::toggled, this, [this](bool on) {
        Spoken::setName(m_cbReady, Spoken::nameWithValue(tr("Ready"), on ? tr("yes") : tr("no")));
    });
    connect(m_cbReady, &QCheckBox::clicked, this, &OnlineWindow::readyChanged);
    connect(m_btnStart, &QPushButton::clicked, this, &OnlineWindow::startGameRequested);
    Spoken::setName(m_cbReady, Spoken::nameWithValue(tr("Ready"), tr("no")));

    grid->addWidget(buddyLabel(group, tr("S&eats of this game:"), m_lstSeats), 0, 0, 1, 2);
    grid->addWidget(m_lstSeats, 1, 0, 1, 2);
    grid->addLayout(row({m_btnMoveUp, m_btnMoveDown, m_btnWithdraw}), 2, 0, 1, 2);
    grid->addWidget(buddyLabel(group, tr("Pla&yer:"), m_cbBring), 3, 0);
    grid->addLayout(row({m_cbBring, m_btnBring}), 3, 1);
    grid->addLayout(row({m_cbReady, m_btnStart}), 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    offerNames(m_names);
    return group;
}

QWidget* OnlineWindow::buildChat()
{
    auto* group = named(new QGroupBox(tr("Chat"), this), "grpChat");
    auto* grid = new QGridLayout(group);
    m_lstChat = list(group, "lstChat");
    m_lstChat->setUniformItemSizes(true);
    m_edChat = named(new QLineEdit(group), "edChat");
    m_edChat->setMaxLength(ChatLineMaxLength);
    Spoken::followValue(m_edChat, tr("Chat line"));
    m_btnSend = button(group, "btnSend", tr("Sen&d"), tr("Send"));
    connect(m_btnSend, &QPushButton::clicked, this, &OnlineWindow::btnSendClick);
    grid->addWidget(m_lstChat, 0, 0, 1, 3);
    grid->addWidget(buddyLabel(group, tr("Cha&t:"), m_edChat), 1, 0);
    grid->addWidget(m_edChat, 1, 1);
    grid->addWidget(m_btnSend, 1, 2);
    for (const QString& line : std::as_const(m_chat))
        m_lstChat->addItem(line);
    return group;
}

void OnlineWindow::setTabOrder()
{
    const std::initializer_list<QWidget*> order = {
        m_edAddress,      m_edPassword,   m_cbRemember, m_btnConnect,      m_btnDisconnect,
        m_edFriend,       m_btnAddFriend, m_lstFriends, m_btnRemoveFriend, m_btnInvite,
        m_lstInvitations, m_btnAccept,    m_btnDecline, m_lstSeats,        m_btnMoveUp,
        m_btnMoveDown,    m_btnWithdraw,  m_cbBring,    m_btnBring,        m_cbReady,
        m_btnStart,       m_lstChat,      m_edChat,     m_btnSend};
    QWidget* previous = nullptr;
    for (QWidget* control : order) {
        if (previous != nullptr)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

bool OnlineWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in a field adds the friend or sends the line, not the window's default button.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == m_edFriend) {
                m_btnAddFriend->click();
                return true;
            }
            if (watched == m_edChat) {
                m_btnSend->click();
                return true;
            }
        }
    }
    return LazyDialog::eventFilter(watched, event);
}

} // namespace tumbo
