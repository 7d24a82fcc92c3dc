// SPDX-License-Identifier: GPL-3.0-or-later
#include "OnlineWindow.h"

#include "Announcer.h"
#include "Controls.h"
#include "FixedLook.h"
#include "Translations.h"
#include "XmppAddress.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaMethod>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>

using namespace tumbo;
using namespace tumbo::test;

namespace {

// It is unlike any ordinary caption, because thePasswordIsNeverShownNorSpoken searches the
// window's texts for it and a common word could match by chance.
const QString Password = QStringLiteral("Tr0ub4dor&3-horse");
// The tests choose invitations by row: online() shows FromBob first and FromCy second, so row 0 is
// Bob's and row 1 is Cy's.
const OnlineInvitation FromBob{QStringLiteral("bob@example.org"),
                               QStringLiteral("tumbo-7f3a@rooms.example.org")};
const OnlineInvitation FromCy{QStringLiteral("cy@example.net"),
                              QStringLiteral("tumbo-0b1c@rooms.example.net")};
// An empty second field marks a seat played on this machine; an address names the player who holds
// it elsewhere. Rows count from 0 and seats from 1, so Bob is row 1 and seat 2. Many rows below
// rely on this order, so a change here changes their expected signals.
const QList<OnlineSeat> ThreeSeats = {{QStringLiteral("Ann"), QString()},
                                      {QStringLiteral("Bob"), QStringLiteral("bob@example.org")},
                                      {QStringLiteral("Rollo"), QString()}};

// Every signal the window sends, each with a spy.
class SignalLog
{
public:
    // The signals are found through the meta-object, so a signal newly declared in OnlineWindow is
    // watched without a change here. Spies are kept by name, so the names need to differ. Whatever
    // was sent before the log was built is not in it.
    explicit SignalLog(OnlineWindow& window)
    {
        const QMetaObject* meta = window.metaObject();
        // Starting at methodOffset() leaves out what the base classes declare, such as
        // windowTitleChanged, which would otherwise add noise to the comparison.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal)
                m_spies.emplace(QString::fromLatin1(method.name()),
                                std::make_unique<QSignalSpy>(&window, method));
        }
    }

    // "name(arguments)" for each signal sent, in no particular order.
    QStringList sent() const
    {
        // The map is walked by name, so two different signals come out alphabetically and not by
        // time; signals of one name keep the order they were sent in. The table below expects one
        // signal at most per row, so this does not matter there.
        QStringList all;
        for (const auto& [name, spy] : m_spies) {
            for (const QList<QVariant>& arguments : *spy) {
                QStringList shown;
                for (const QVariant& argument : arguments)
                    shown << show(argument);
                all << name + '(' + shown.join(", ") + ')';
            }
        }
        return all;
    }

private:
    static QString show(const QVariant& value)
    {
        // QVariant::toString() gives an empty string for a type it cannot convert, so an
        // invitation is written out by hand. Otherwise accepting the wrong invitation would look
        // the same as accepting the right one.
        if (value.metaType() == QMetaType::fromType<OnlineInvitation>()) {
            const auto invitation = value.value<OnlineInvitation>();
            return invitation.from + " to " + invitation.room;
        }
        if (value.metaType() == QMetaType::fromType<QStringList>())
            return '[' + value.toStringList().join(' ') + ']';
        // Numbers and booleans convert by themselves, giving "2" or "true".
        return value.toString();
    }

    // A QSignalSpy can be neither copied nor moved, so the map holds pointers; the spies go with
    // the log.
    std::map<QString, std::unique_ptr<QSignalSpy>> m_spies;
};

using Steps = std::function<void(OnlineWindow&)>;

// The default type serves calls that need only what QWidget offers, such as isEnabled(),
// hasFocus() or accessibleName().
template <typename T = QWidget> T* in(OnlineWindow& window, const char* name)
{
    return find<T>(&window, QString::fromLatin1(name));
}

// click() does nothing on a disabled button, just as a real click would. A row that expects no
// signal therefore passes both when the button is disabled and when the window refuses the
// request. On a check box it flips the tick.
void press(OnlineWindow& window, const char* button)
{
    in<QAbstractButton>(window, button)->click();
}

// Keys are sent instead of calling setText(), so the field behaves as under a player's hands:
// textEdited is sent and the maximum length applies.
void type(OnlineWindow& window, const char* field, const QString& text)
{
    auto* edit = in<QLineEdit>(window, field);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// The row counts from 0, while the seat numbers in the signals count from 1.
void choose(OnlineWindow& window, const char* list, int row)
{
    in<QListWidget>(window, list)->setCurrentRow(row);
}

// The friends are entered one by one through the field and its button, so each address passes the
// window's own checks and they are listed in the order given.
void addFriends(OnlineWindow& window, const QStringList& friends)
{
    for (const QString& address : friends) {
        type(window, "edFriend", address);
        press(window, "btnAddFriend");
    }
}

// Connected as ann@example.org, told of two invitations and of three seats, this machine the
// host unless told otherwise.
void online(OnlineWindow& window, bool host = true)
{
    window.showAccount(QStringLiteral("ann@example.org"), false);
    window.setConnectionStatus(ConnectionStatus::Online);
    window.showInvitations({FromBob, FromCy});
    // Dora has index 1 in cbBring, which the row that brings a player of the roster relies on.
    // Rollo is not offered here, yet is found in the same box as a computer player.
    window.offerNames({"Ann", "Dora"});
    window.showSeats(ThreeSeats, host);
}

// Every text the window shows or gives a screen reader, but what its fields hold.
QStringList everyTextOf(OnlineWindow& window)
{
    // findChildren() does not return the window itself, so its own title and name are put in
    // first.
    QStringList texts{window.windowTitle(), window.accessibleName()};
    // The search goes through all levels and includes hidden controls, so a message label that is
    // not showing at the moment is read too.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        texts << control->accessibleName() << control->accessibleDescription() << control->toolTip()
              << control->statusTip() << control->whatsThis();
        if (auto* label = qobject_cast<QLabel*>(control))
            texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            texts << button->text();
        // List items are not widgets, so findChildren() cannot find them. Their shown text, spoken
        // text and tool tip are read row by row.
        if (auto* list = qobject_cast<QListWidget*>(control)) {
            for (int row = 0; row < list->count(); ++row)
                texts << list->item(row)->text()
                      << list->item(row)->data(Qt::AccessibleTextRole).toString()
                      << list->item(row)->toolTip();
        }
        // A screen reader asks this interface, which may word its answer itself and so differ from
        // the properties read above. The query can give null, in which case there is nothing to
        // add.
        if (QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control)) {
            for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description,
                                           QAccessible::Value, QAccessible::Help})
                texts << spoken->text(kind);
        }
    }
    return texts;
}

// The mnemonic letters of the window's captions, each as often as it is used.
QStringList mnemonicsOf(OnlineWindow& window)
{
    QStringList letters;
    // Qt takes the character after a single "&" as the Alt key of a control, so "&Send" yields
    // "s". Only the first match in a caption counts.
    const QRegularExpression mnemonic(QStringLiteral("&([^&])"));
    for (QWidget* control : window.findChildren<QWidget*>()) {
        QString caption;
        // A label's mnemonic works only through its buddy, the control that gets the focus, so a
        // label without one is passed over. For controls of other kinds the caption stays empty
        // and matches nothing.
        if (auto* label = qobject_cast<QLabel*>(control); label && label->buddy())
            caption = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            caption = button->text();
        const QRegularExpressionMatch found = mnemonic.match(caption);
        // Alt+S is the same key whatever the case in the caption, so letters are compared in lower
        // case.
        if (found.hasMatch())
            letters << found.captured(1).toLower();
    }
    return letters;
}

} // namespace

// QTest keeps the values of a data column as meta-types, so both types must be declared before
// addColumn and QFETCH use them. The macro has to stand outside every namespace.
Q_DECLARE_METATYPE(Steps)
Q_DECLARE_METATYPE(tumbo::ConnectionStatus)

class OnlineWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<OnlineWindow> m_window;

private slots:
    // QtTest runs this once, before the first init(), so the look is in place before a window is
    // built.
    void initTestCase() { applyFixedLook(); }

    // QtTest calls this before each data row too, so no row sees what another typed, chose or was
    // told. Waiting until the window is exposed matters to the checks of focus and visibility
    // further down.
    void init()
    {
        m_window = std::make_unique<OnlineWindow>(nullptr);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // This runs after each row, a failed one included, so the window is gone before the next is
    // built.
    void cleanup() { m_window.reset(); }

    // What is set up goes first; the signals sent by the last steps alone are compared.
    void eachActionReportsWhatThePlayerAskedFor_data()
    {
        QTest::addColumn<Steps>("setUp");
        QTest::addColumn<Steps>("act");
        QTest::addColumn<QStringList>("sent");
        // QTest compares the type of each value with that of its column, and a bare lambda has a
        // type of its own. Passing through these parameters turns lambdas into Steps and braced
        // lists into QStringList.
        const auto row = [](const char* name, Steps setUp, Steps act, QStringList sent) {
            QTest::newRow(name) << setUp << act << sent;
        };
        const Steps nothing = [](OnlineWindow&) {};
        // The spaces around the address are deliberate: the expected signals carry it trimmed.
        const Steps typedAccount = [](OnlineWindow& w) {
            type(w, "edAddress", "  ann@example.org ");
            type(w, "edPassword", Password);
        };
        row("connect", typedAccount, [](OnlineWindow& w) { press(w, "btnConnect"); },
            {"connectRequested(ann@example.org, " + Password + ", false)"});
        row("Enter in the password connects", typedAccount,
            [](OnlineWindow& w) { QTest::keyClick(in(w, "edPassword"), Qt::Key_Return); },
            {"connectRequested(ann@example.org, " + Password + ", false)"});
        row(
            "connect, the password to be remembered",
            [typedAccount](OnlineWindow& w) {
                // The steps run after this data function has returned, so the lambda holds a copy
                // of typedAccount; a reference to the local would dangle.
                typedAccount(w);
                press(w, "cbRemember");
            },
            [](OnlineWindow& w) { press(w, "btnConnect"); },
            {"connectRequested(ann@example.org, " + Password + ", true)"});
        // showAccount() tells the window only that a password is kept, not what it is. The request
        // therefore carries an empty password, with true for remembering.
        row(
            "connect with the password kept",
            [](OnlineWindow& w) { w.showAccount("ann@example.org", true); },
            [](OnlineWindow& w) { press(w, "btnConnect"); },
            {"connectRequested(ann@example.org, , true)"});
        // Once the address differs from the one the password was kept for, the window must ask for
        // a password, so pressing connect sends nothing.
        row(
            "a kept password is not another account's",
            [](OnlineWindow& w) {
                w.showAccount("ann@example.org", true);
                type(w, "edAddress", "dora@example.org");
            },
            [](OnlineWindow& w) { press(w, "btnConnect"); }, {});
        row(
            "connect without a password", [](OnlineWindow& w) { type(w, "edAddress", "a@b.c"); },
            [](OnlineWindow& w) { press(w, "btnConnect"); }, {});
        row(
            "connect to a bad address",
            [](OnlineWindow& w) {
                type(w, "edAddress", "ann@");
                type(w, "edPassword", Password);
            },
            [](OnlineWindow& w) { press(w, "btnConnect"); }, {});
        // The calls stand in the last steps on purpose. They tick and then untick cbRemember from
        // the program's side, and neither may come back as rememberPasswordChanged, which is meant
        // for the player's own clicks.
        row("told of the account, the window reports nothing", nothing,
            [](OnlineWindow& w) {
                w.showAccount("ann@example.org", true);
                w.showAccount("ann@example.org", false);
            },
            {});
        // Unticking the box sends its signal during the set-up, before the log exists. What is
        // checked is that connecting then needs a typed password, so nothing is sent.
        row(
            "a forgotten password is typed again",
            [](OnlineWindow& w) {
                w.showAccount("ann@example.org", true);
                press(w, "cbRemember");
            },
            [](OnlineWindow& w) { press(w, "btnConnect"); }, {});
        row(
            "forget the kept password",
            [](OnlineWindow& w) { w.showAccount("ann@example.org", true); },
            [](OnlineWindow& w) { press(w, "cbRemember"); }, {"rememberPasswordChanged(false)"});
        row(
            "disconnect", [](OnlineWindow& w) { online(w); },
            [](OnlineWindow& w) { press(w, "btnDisconnect"); }, {"disconnectRequested()"});
        // Adding friends sends nothing by itself; the list stays in the window until btnInvite
        // hands it over whole, in the order shown.
        row(
            "invite", [](OnlineWindow& w) { online(w); },
            [](OnlineWindow& w) {
                addFriends(w, {"bob@example.org", "cy@example.net"});
                press(w, "btnInvite");
            },
            {"inviteRequested([bob@example.org cy@example.net])"});
        row(
            "invite what is left after a removal", [](OnlineWindow& w) { online(w); },
            [](OnlineWindow& w) {
                addFriends(w, {"bob@example.org", "cy@example.net"});
                choose(w, "lstFriends", 0);
                press(w, "btnRemoveFriend");
                press(w, "btnInvite");
            },
            {"inviteRequested([cy@example.net])"});
        // A new window is not connected. The friends can be listed already, but inviting them
        // sends nothing.
        row("no invitation offline", nothing,
            [](OnlineWindow& w) {
                addFriends(w, {"bob@example.org"});
                press(w, "btnInvite");
            },
            {});
        row(
            "accept", [](OnlineWindow& w) { online(w); },
            [](OnlineWindow& w) {
                choose(w, "lstInvitations", 1);
                press(w, "btnAccept");
            },
            {"invitationAccepted(cy@example.net to tumbo-0b1c@rooms.example.net)"});
        row(
            "decline", [](OnlineWindow& w) { online(w); },
            [](OnlineWindow& w) {
                choose(w, "lstInvitations", 0);
                press(w, "btnDecline");
            },
            {"invitationDeclined(bob@example.org to tumbo-7f3a@rooms.example.org)"});
        // Showing invitations does not choose one for the player, so there is nothing to accept
        // yet.
        row(
            "accept with none chosen", [](OnlineWindow& w) { online(w); },
            [](OnlineWindow& w) { press(w, "btnAccept"); }, {});
        // The signal carries the seat's present number and the wanted one, both counted from 1.
        // Row 1 is seat 2, so up gives (2, 1) and down gives (2, 3).
        row(
            "move a seat up", [](OnlineWindow& w) { online(w); },
            [](OnlineWindow& w) {
                choose(w, "lstSeats", 1);
                press(w, "btnMoveUp");
            },
            {"seatMoveRequested(2, 1)"});
        row(
            "move a seat down", [](OnlineWindow& w) { online(w); },
            [](OnlineWindow& w) {
                choose(w, "lstSeats", 1);
                press(w, "btnMoveDown");
            },
            {"seatMoveRequested(2, 3)"});
        row(
            "the first seat cannot move up", [](OnlineWindow& w) { online(w); },
            [](OnlineWindow& w) {
                choose(w, "lstSeats", 0);
                press(w, "btnMoveUp");
            },
            {});
        row(
            "the last seat cannot move down", [](OnlineWindow& w) { online(w); },
            [](OnlineWindow& w) {
                choose(w, "lstSeats", 2);
                press(w, "btnMoveDown");
            },
            {});
        row(
            "a guest does not order the seats", [](OnlineWindow& w) { online(w, false); },
            [](OnlineWindow& w) {
                choose(w, "lstSeats", 1);
                press(w, "btnMoveDown");
            },
            {});
        row(
            "bring a player of the roster", [](OnlineWindow& w) { online(w); },
            [](OnlineWindow& w) {
                in<QComboBox>(w, "cbBring")->setCurrentIndex(1);
                press(w, "btnBring");
            },
            {"seatBrought(Dora)"});
        // findData() looks for the name stored with the entry, not for its caption, so the row
        // holds however the caption is worded.
        row(
            "bring a computer player", [](OnlineWindow& w) { online(w); },
            [](OnlineWindow& w) {
                auto* box = in<QComboBox>(w, "cbBring");
                box->setCurrentIndex(box->findData("Rollo"));
                press(w, "btnBring");
            },
            {"seatBrought(Rollo)"});
        // Three seats twice over make six, which fills the game, so btnBring sends nothing even
        // for the host.
        row(
            "no seventh seat",
            [](OnlineWindow& w) {
                online(w);
                w.showSeats(ThreeSeats + ThreeSeats, true);
            },
            [](OnlineWindow& w) { press(w, "btnBring"); }, {});
        // Rollo, in row 2, has no address and so belongs to this machine; he is withdrawn as seat
        // 3. Bob's seat in the next row has an address, and the same press sends nothing.
        row(
            "withdraw a seat of this machine", [](OnlineWindow& w) { online(w); },
            [](OnlineWindow& w) {
                choose(w, "lstSeats", 2);
                press(w, "btnWithdraw");
            },
            {"seatWithdrawn(3)"});
        row(
            "a seat played elsewhere is not withdrawn here", [](OnlineWindow& w) { online(w); },
            [](OnlineWindow& w) {
                choose(w, "lstSeats", 1);
                press(w, "btnWithdraw");
            },
            {});
        row(
            "ready", [](OnlineWindow& w) { online(w); },
            [](OnlineWindow& w) { press(w, "cbReady"); }, {"readyChanged(true)"});
        row(
            "start when every machine is ready",
            [](OnlineWindow& w) {
                online(w);
                w.setEveryMachineReady(true);
            },
            [](OnlineWindow& w) { press(w, "btnStart"); }, {"startGameRequested()"});
        row(
            "no start before every machine is ready", [](OnlineWindow& w) { online(w); },
            [](OnlineWindow& w) { press(w, "btnStart"); }, {});
        // Being ready is not enough: the set-up differs from the row that starts the game only in
        // the host flag.
        row(
            "a guest does not start",
            [](OnlineWindow& w) {
                online(w, false);
                w.setEveryMachineReady(true);
            },
            [](OnlineWindow& w) { press(w, "btnStart"); }, {});
        row(
            "say a line", [](OnlineWindow& w) { online(w); },
            [](OnlineWindow& w) {
                type(w, "edChat", "  good luck ");
                press(w, "btnSend");
            },
            {"chatLineSent(good luck)"});
        row(
            "Enter in the chat sends the line and does not connect",
            [](OnlineWindow& w) { online(w); },
            [](OnlineWindow& w) {
                type(w, "edChat", "hi");
                QTest::keyClick(in(w, "edChat"), Qt::Key_Return);
            },
            {"chatLineSent(hi)"});
        row(
            "a blank line is not said", [](OnlineWindow& w) { online(w); },
            [](OnlineWindow& w) {
                type(w, "edChat", "   ");
                press(w, "btnSend");
            },
            {});
        // The account is filled in and offline, so a press of btnConnect would send
        // connectRequested. The empty list thus shows that Enter stayed with the friend's field;
        // adding a friend sends no signal of its own.
        row("Enter in the friend's address adds the friend and does not connect", typedAccount,
            [](OnlineWindow& w) {
                type(w, "edFriend", "bob@example.org");
                QTest::keyClick(in(w, "edFriend"), Qt::Key_Return);
            },
            {});
    }

    void eachActionReportsWhatThePlayerAskedFor()
    {
        QFETCH(Steps, setUp);
        QFETCH(Steps, act);
        QFETCH(QStringList, sent);
        setUp(*m_window);
        // The log must be built between the two steps. Built earlier, it would also count what the
        // set-up sends; built later, it would miss the action.
        SignalLog log(*m_window);
        act(*m_window);
        QCOMPARE(log.sent(), sent);
    }

    // A friend is added only with an address that can be invited; what was typed stays to be
    // put right, and the message says what is wrong.
    void aFriendIsAddedOnlyWithAnAddressThatCanBeInvited_data()
    {
        // An empty problem means that the address is accepted. Otherwise it holds the start of the
        // expected message, which may go on after it.
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("problem");
        QTest::newRow("good") << QStringList{} << "bob@example.org" << QString();
        QTest::newRow("not an address") << QStringList{} << "bob"
                                        << "An address is a name";
        QTest::newRow("with a space") << QStringList{} << "bob @example.org"
                                      << "An address has no spaces.";
        QTest::newRow("one's own, in other letters") << QStringList{} << "ANN@example.org"
                                                     << "That is your own address.";
        // The addresses are compared without regard to case, but the message repeats the address
        // as it was typed.
        QTest::newRow("twice, in other letters")
            << QStringList{"bob@example.org"} << "Bob@Example.org"
            << "Bob@Example.org is on the list already.";
        QTest::newRow("one friend too many")
            << QStringList{"a@x.org", "b@x.org", "c@x.org", "d@x.org", "e@x.org"} << "f@x.org"
            << "A game has room for 5 friends at most.";
    }

    void aFriendIsAddedOnlyWithAnAddressThatCanBeInvited()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, typed);
        QFETCH(QString, problem);
        // The window must know the player's own address, or the row with one's own address in
        // capitals would have nothing to be compared with.
        type(*m_window, "edAddress", "ann@example.org");
        addFriends(*m_window, before);
        type(*m_window, "edFriend", typed);
        press(*m_window, "btnAddFriend");
        auto* friends = in<QListWidget>(*m_window, "lstFriends");
        auto* message = in<QLabel>(*m_window, "lblInviteProblem");
        if (problem.isEmpty()) {
            QCOMPARE(friends->count(), before.size() + 1);
            // The new friend goes to the end. Rows count from 0, so with no friends before, it is
            // row 0.
            QCOMPARE(friends->item(before.size())->text(), typed);
            QVERIFY(in<QLineEdit>(*m_window, "edFriend")->text().isEmpty());
            QVERIFY(message->isHidden());
            QVERIFY(friends->accessibleName().endsWith(typed));
            return;
        }
        QCOMPARE(friends->count(), before.size());
        // A refused address stays in the field, so the player can mend it without typing it all
        // again.
        QCOMPARE(in<QLineEdit>(*m_window, "edFriend")->text(), typed);
        QVERIFY(message->isVisible());
        QVERIFY2(message->text().startsWith(problem), qPrintable(message->text()));
        QCOMPARE(message->accessibleName(), "Problem: " + message->text());
    }

    void aBadAccountIsToldAndKept()
    {
        type(*m_window, "edAddress", "ann@example.org/laptop");
        type(*m_window, "edPassword", Password);
        press(*m_window, "btnConnect");
        auto* message = in<QLabel>(*m_window, "lblAccountProblem");
        QVERIFY(message->isVisible());
        QCOMPARE(message->text(), "Type the address without the \"/\" and what follows it.");
        QCOMPARE(in<QLineEdit>(*m_window, "edAddress")->text(), "ann@example.org/laptop");
        QCOMPARE(in<QLineEdit>(*m_window, "edPassword")->text(), Password);
        // The focus goes to the field at fault, where the next key mends it.
        QVERIFY(in(*m_window, "edAddress")->hasFocus());
        // Put right, the message goes.
        type(*m_window, "edAddress", "ann@example.org");
        // The password is not typed again: it was kept after the refusal, so the mended address
        // alone is enough.
        press(*m_window, "btnConnect");
        QVERIFY(message->isHidden());
    }

    // Through every state of the connection and every use of the account, no text of the
    // window, said or shown, holds the password, and the field shows only that one is there.
    void thePasswordIsNeverShownNorSpoken()
    {
        OnlineWindow& w = *m_window;
        // QVERIFY2 returns from the lambda only, so a failure is recorded while the later moments
        // are still checked. The moment's name in the message tells at which one the text
        // appeared.
        const auto check = [&w](const char* moment) {
            for (const QString& text : everyTextOf(w))
                QVERIFY2(!text.contains(Password), qPrintable(QStringLiteral("%1: %2").arg(
                                                       QString::fromLatin1(moment), text)));
        };
        type(w, "edAddress", "ann@example.org");
        type(w, "edPassword", Password);
        QCOMPARE(in(w, "edPassword")->accessibleName(), "Password: typed");
        check("typed");
        press(w, "cbRemember");
        press(w, "btnConnect");
        check("connect asked for");
        for (ConnectionStatus status : {ConnectionStatus::Connecting, ConnectionStatus::Online,
                                        ConnectionStatus::Reconnecting, ConnectionStatus::Failed,
                                        ConnectionStatus::Offline}) {
            // The reason is passed with each status, not only with Failed, to see that none of the
            // resulting texts brings the password in.
            w.setConnectionStatus(status, "not-authorized");
            check("a status");
        }
        // Being told of a kept password empties the field: from here its spoken name says "kept",
        // not "typed".
        w.showAccount("ann@example.org", true);
        QCOMPARE(in(w, "edPassword")->accessibleName(), "Password: kept");
        QVERIFY(in<QLineEdit>(w, "edPassword")->text().isEmpty());
    }

    void whatTheWindowIsToldReachesTheScreenReader_data()
    {
        QTest::addColumn<Steps>("tell");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("spoken");
        const auto row = [](const char* name, Steps tell, const char* control,
                            const QString& spoken) {
            QTest::newRow(name) << tell << QString::fromLatin1(control) << spoken;
        };
        row(
            "not connected", [](OnlineWindow&) {}, "lblStatus", "Connection: Not connected");
        row(
            "connecting",
            [](OnlineWindow& w) {
                w.showAccount("ann@example.org", false);
                w.setConnectionStatus(ConnectionStatus::Connecting);
            },
            "lblStatus", "Connection: Connecting as ann@example.org...");
        row(
            "connected", [](OnlineWindow& w) { online(w); }, "lblStatus",
            "Connection: Connected as ann@example.org");
        row(
            "dropped",
            [](OnlineWindow& w) { w.setConnectionStatus(ConnectionStatus::Reconnecting); },
            "lblStatus", "Connection: The connection dropped; connecting again...");
        // The line break in the reason becomes a space, so the status stays one line both on
        // screen and in speech.
        row(
            "failed, with the reason on one line",
            [](OnlineWindow& w) {
                w.setConnectionStatus(ConnectionStatus::Failed, "certificate\nnot trusted");
            },
            "lblStatus", "Connection: Could not connect: certificate not trusted");
        row(
            "invitations", [](OnlineWindow& w) { online(w); }, "lstInvitations",
            "Invitations: bob@example.org invites you to a game; "
            "cy@example.net invites you to a game");
        row(
            "no invitation", [](OnlineWindow&) {}, "lstInvitations", "Invitations: none");
        row(
            "seats, here and elsewhere", [](OnlineWindow& w) { online(w); }, "lstSeats",
            "Seats: Seat 1: Ann, played here; Seat 2: Bob, played at bob@example.org; "
            "Seat 3: Rollo, computer player, good, played here");
        row(
            "no seats", [](OnlineWindow&) {}, "lstSeats", "Seats: none yet");
        row(
            "a chat line",
            [](OnlineWindow& w) {
                w.showChatLine("bob@example.org", "hello");
                w.showChatLine("cy@example.net", "hi all");
            },
            "lstChat", "Chat, last line: cy@example.net: hi all");
        row(
            "a chat line that would pass for two",
            [](OnlineWindow& w) {
                w.showChatLine("bob@example.org", "gg\nann@example.org: I give up");
            },
            "lstChat", "Chat, last line: bob@example.org: gg ann@example.org: I give up");
        row(
            "the address told", [](OnlineWindow& w) { online(w); }, "edAddress",
            "XMPP address: ann@example.org");
        row(
            "a password kept", [](OnlineWindow& w) { w.showAccount("ann@example.org", true); },
            "cbRemember", "Remember password: yes");
        row(
            "no password kept", [](OnlineWindow& w) { w.showAccount("ann@example.org", false); },
            "cbRemember", "Remember password: no");
    }

    // Told before the window is first shown or after, the same words.
    void whatTheWindowIsToldReachesTheScreenReader()
    {
        QFETCH(Steps, tell);
        QFETCH(QString, control);
        QFETCH(QString, spoken);
        // The steps run twice: on the window that init() has shown, and on a second one told
        // before show(). A name set only while the window is visible would fail the second
        // comparison.
        tell(*m_window);
        QCOMPARE(find(m_window.get(), control)->accessibleName(), spoken);
        OnlineWindow unshown(nullptr);
        tell(unshown);
        unshown.show();
        QCOMPARE(find(&unshown, control)->accessibleName(), spoken);
    }

    // News is said as it comes, without the player moving to where it shows.
    void newsIsAnnounced_data()
    {
        QTest::addColumn<Steps>("news");
        QTest::addColumn<QString>("said");
        // The explicit Steps(...) gives the lambda the column's type, since no helper converts it
        // here.
        QTest::newRow("a problem") << Steps([](OnlineWindow& w) {
            type(w, "edAddress", "ann");
            press(w, "btnConnect");
        }) << "An address is a name, an \"@\" and a server, such as ann@example.org.";
        // online() goes on to show invitations, names and seats after the status. The connection
        // must still be the current message, so those may not replace it.
        QTest::newRow("the connection")
            << Steps([](OnlineWindow& w) { online(w); }) << "Connected as ann@example.org";
        QTest::newRow("its failure") << Steps([](OnlineWindow& w) {
            w.setConnectionStatus(ConnectionStatus::Failed, "host unknown");
        }) << "Could not connect: host unknown";
        QTest::newRow("a line said")
            << Steps([](OnlineWindow& w) { w.showChatLine("bob@example.org", "your turn"); })
            << "bob@example.org: your turn";
    }

    void newsIsAnnounced()
    {
        QFETCH(Steps, news);
        QFETCH(QString, said);
        news(*m_window);
        QCOMPARE(in<Announcer>(*m_window, "Announcements")->currentMessage(), said);
    }

    void eachSeatSaysWhereItIsPlayed()
    {
        online(*m_window);
        auto* seats = in<QListWidget>(*m_window, "lstSeats");
        QCOMPARE(seats->item(0)->text(), "1. Ann, here");
        // The arrow marks a seat played elsewhere to the eye. The spoken text says it in words and
        // leaves the sign out.
        QCOMPARE(seats->item(1)->text(), "2. \u21c4 Bob, bob@example.org");
        QCOMPARE(seats->item(1)->data(Qt::AccessibleTextRole).toString(),
                 "Seat 2: Bob, played at bob@example.org");
    }

    // The seat the host moves stays chosen in its new place.
    void aMovedSeatStaysChosen()
    {
        online(*m_window);
        choose(*m_window, "lstSeats", 2);
        press(*m_window, "btnMoveUp");
        // The button only asks for the move; the order changes when showSeats() is called, and
        // here the test gives that answer itself. Rollo goes from row 2 to row 1, and the choice
        // must follow him rather than stay on row 2, now Bob's.
        m_window->showSeats({ThreeSeats[0], ThreeSeats[2], ThreeSeats[1]}, true);
        QCOMPARE(in<QListWidget>(*m_window, "lstSeats")->currentRow(), 1);
        // Row 1 is not the top, so the host can press the button again at once.
        QVERIFY(in(*m_window, "btnMoveUp")->isEnabled());
    }

    // However much another machine says, the window keeps a bounded chat of bounded lines.
    void theChatStaysBounded()
    {
        const QString flood(100000, QLatin1Char('x'));
        // Twenty lines more than are kept show that old ones are dropped. The sender is as long as
        // the text, so both parts have to be cut.
        for (int line = 0; line < OnlineWindow::ChatLinesKept + 20; ++line)
            m_window->showChatLine(flood, flood);
        auto* chat = in<QListWidget>(*m_window, "lstChat");
        QCOMPARE(chat->count(), OnlineWindow::ChatLinesKept);
        // The 10 spare characters leave room for what joins the sender and the line.
        QVERIFY(chat->item(0)->text().size() <
                XmppAddress::MaxLength + OnlineWindow::ChatLineMaxLength + 10);
        // The player's own field stops at the same length, so a line is not typed longer than the
        // chat would show.
        QCOMPARE(in<QLineEdit>(*m_window, "edChat")->maxLength(), OnlineWindow::ChatLineMaxLength);
    }

    void theAccountCannotChangeWhileInUse_data()
    {
        QTest::addColumn<ConnectionStatus>("status");
        QTest::addColumn<bool>("changeable");
        // The account is free only when no connection exists or is being made: Offline and Failed.
        QTest::newRow("offline") << ConnectionStatus::Offline << true;
        QTest::newRow("connecting") << ConnectionStatus::Connecting << false;
        QTest::newRow("online") << ConnectionStatus::Online << false;
        QTest::newRow("reconnecting") << ConnectionStatus::Reconnecting << false;
        QTest::newRow("failed") << ConnectionStatus::Failed << true;
    }

    void theAccountCannotChangeWhileInUse()
    {
        QFETCH(ConnectionStatus, status);
        QFETCH(bool, changeable);
        m_window->setConnectionStatus(status);
        for (const char* control : {"edAddress", "edPassword", "cbRemember", "btnConnect"})
            QCOMPARE(in(*m_window, control)->isEnabled(), changeable);
        // Disconnect is the exact opposite of connect, so one of the two can be used in each
        // state. An attempt still under way can be broken off too.
        QCOMPARE(in(*m_window, "btnDisconnect")->isEnabled(), !changeable);
    }

    // Each key of a caption reaches one control only, in each language.
    void everyMnemonicIsUsedOnce_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("English") << "en_GB";
        QTest::newRow("German") << "de_DE";
    }

    void everyMnemonicIsUsedOnce()
    {
        QFETCH(QString, locale);
        // The translation is set up before the window, whose captions are made while it is built.
        // That is why the test makes its own window: the one from init() already has its words.
        const Translations words{QLocale(locale)};
        OnlineWindow window(nullptr);
        window.show();
        const QStringList letters = mnemonicsOf(window);
        // Without this, a window with no mnemonics found would pass, as the loop below would have
        // nothing to compare.
        QVERIFY(letters.size() > 15);
        for (const QString& letter : letters)
            QVERIFY2(letters.count(letter) == 1, qPrintable(letter + " in " + letters.join(' ')));
    }

    // Tab reaches every control once, in reading order: the account, friends, invitations,
    // seats, chat.
    void tabReachesEveryControl()
    {
        online(*m_window);
        // With a friend on the list btnInvite is enabled, so Tab is expected to stop there.
        addFriends(*m_window, {"bob@example.org"});
        QStringList reached;
        QWidget* first = in(*m_window, "btnDisconnect");
        first->setFocus();
        QWidget* at = first;
        do {
            reached << at->objectName();
            at = at->nextInFocusChain();
            // The focus chain is a ring that also holds the window itself, labels, and hidden or
            // disabled controls. They are skipped as Tab would skip them; the starting button
            // meets all three conditions, so it ends the search at the latest.
            while (!(at->isVisible() && at->isEnabled() && (at->focusPolicy() & Qt::TabFocus)))
                at = at->nextInFocusChain();
        } while (at != first && reached.size() < 40);
        // Online, the account cannot change; nothing is chosen to remove, answer, move or
        // withdraw, and not every machine is ready.
        const QStringList expected = {
            "btnDisconnect",  "edFriend", "btnAddFriend", "lstFriends", "btnInvite",
            "lstInvitations", "lstSeats", "cbBring",      "btnBring",   "cbReady",
            "lstChat",        "edChat",   "btnSend"};
        QCOMPARE(reached, expected);
    }
};

// The macro supplies main() with a QApplication, which widgets need. The .moc include has to
// follow the class, because a Q_OBJECT class declared in a .cpp file gets its meta-object code
// that way.
QTEST_MAIN(OnlineWindowTest)
#include "OnlineWindowTest.moc"
