// SPDX-License-Identifier: GPL-3.0-or-later
// The Play Online window wired to the network, on one real server: two players in one process,
// each with a window and a session, sign in, invite, accept and chat as a player would.
#include "OnlineSession.h"
#include "DesktopWithoutKeyring.h"
#include "LinkWaits.h"
#include "OnlineWindow.h"
#include "ProsodyServer.h"
#include "TestAuthority.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tumbo;
using namespace tumbo::test;

namespace {
const QString Domain = QStringLiteral("a.test");
const QString Ann = QStringLiteral("ann@a.test");
const QString Bob = QStringLiteral("bob@a.test");
const QString KeyringService = QStringLiteral("Tumbo test account");
const QStringList NoKeyringReasons{
    QStringLiteral("No keyring answered: the password is asked at every connection."),
    QStringLiteral("The keyring did not allow it: the password is asked at every connection.")};

QString passwordOf(const QString& address)
{
    return address.section('@', 0, 0) + QStringLiteral("-secret-8");
}

// One machine: its window, as the player sees it, and the session behind it.
struct Player
{
    // The session is built on a reference to the window, so the window has to be declared first:
    // members are built in this order and destroyed in reverse, which ends the session while its
    // window still exists.
    OnlineWindow window{nullptr};
    OnlineSession session{window, KeyringService, nullptr};

    // Searches the window's whole tree of children by type and object name. A wrong name ends the
    // test program through qFatal instead of returning null, so callers use the result without
    // checking it.
    template <typename T> T* control(const char* name)
    {
        T* found = window.findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QString status() { return control<QLabel>("lblStatus")->text(); }
    QString problem() { return control<QLabel>("lblAccountProblem")->text(); }
    void click(const char* name) { QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton); }
    // Fills in all three controls before the click, because the click starts the sign-in with what
    // they hold at that moment.
    void signIn(const QString& address, const QString& password, bool remember)
    {
        control<QLineEdit>("edAddress")->setText(address);
        control<QLineEdit>("edPassword")->setText(password);
        control<QCheckBox>("cbRemember")->setChecked(remember);
        click("btnConnect");
    }
    void say(const QString& line)
    {
        control<QLineEdit>("edChat")->setText(line);
        click("btnSend");
    }
    // Runs the event loop until some row equals the text exactly. A line shown twice passes as
    // well, so a test that cares about duplicates has to compare the count of rows.
    bool waitForChatLine(const QString& shown)
    {
        auto* chat = control<QListWidget>("lstChat");
        return QTest::qWaitFor([&] { return !chat->findItems(shown, Qt::MatchExactly).isEmpty(); },
                               LinkTimeoutMs);
    }
};
} // namespace

// One server with the accounts of Ann and Bob is started in initTestCase and shared by all the
// tests. Each test makes its own players with player() and drives them through the window's
// controls; the session's link is read just to check states, rooms and members that the window
// does not spell out.
class OnlineSessionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aFailedSignInIsSaid_data();
    void aFailedSignInIsSaid();
    void aKeptPasswordThatNoKeyringHoldsIsAskedFor();
    void annInvitesBobAndTheyChat();

private:
    std::unique_ptr<Player> player(bool withAuthority = true);

    // Declared before the authority and the server, so it is destroyed after them: both work with
    // files below this directory.
    QTemporaryDir m_home;
    std::unique_ptr<TestAuthority> m_authority;
    std::unique_ptr<ProsodyServer> m_server;
};

// Returns a player who is pointed at the test server but not signed in. Without the authority the
// certificate path is an empty string, so the link is given no file that vouches for the server.
std::unique_ptr<Player> OnlineSessionTest::player(bool withAuthority)
{
    auto made = std::make_unique<Player>();
    made->session.setServer({m_server->setup().clientAddress, m_server->clientPort(),
                             withAuthority ? m_authority->certificateFile() : QString()});
    made->window.showOnline();
    return made;
}

void OnlineSessionTest::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Has to come before the first player is made, since a session may turn to the keyring as soon
    // as it signs in.
    test::useDesktopWithoutKeyring(m_home.path());

    m_authority = std::make_unique<TestAuthority>(m_home.path());
    QVERIFY2(m_authority->isValid(), qPrintable(m_authority->error()));
    // The room service is the one OnlineSession derives from Ann's address, so the room her
    // session asks for later is one this server hosts.
    m_server = std::make_unique<ProsodyServer>(
        ProsodyServer::Setup::alone(Domain, OnlineSession::roomServiceOf(Ann)), *m_authority,
        *m_authority);
    QVERIFY2(m_server->start(), qPrintable(m_server->error()));
    for (const QString& address : {Ann, Bob})
        QVERIFY2(m_server->addAccount(address.section('@', 0, 0), passwordOf(address)),
                 qPrintable(m_server->error()));
}

void OnlineSessionTest::aFailedSignInIsSaid_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("withAuthority");
    QTest::addColumn<QString>("status");

    // The authority is given here, so the certificate passes and the password is the one thing at
    // fault.
    QTest::newRow("a wrong password")
        << "wrong-horse-8" << true << "Could not connect: Wrong password";
    // The password is right here, so the failure can come from nothing but the certificate.
    QTest::newRow("a server nobody vouches for")
        << passwordOf(Ann) << false << "Could not connect: The server's certificate is not trusted";
}

void OnlineSessionTest::aFailedSignInIsSaid()
{
    QFETCH(QString, password);
    QFETCH(bool, withAuthority);
    QFETCH(QString, status);

    const auto ann = player(withAuthority);
    ann->signIn(Ann, password, false);
    // Waits for the exact final text, because the status passes through others while connecting.
    // If it does not come, the failure shows the status reached instead.
    QVERIFY2(QTest::qWaitFor([&] { return ann->status() == status; }, LinkTimeoutMs),
             qPrintable(ann->status()));
    // The player must be able to try again after a refusal, and neither label may repeat what was
    // typed as the password.
    QVERIFY(ann->control<QPushButton>("btnConnect")->isEnabled());
    QVERIFY(!ann->status().contains(password));
    QVERIFY(!ann->problem().contains(password));
}

void OnlineSessionTest::aKeptPasswordThatNoKeyringHoldsIsAskedFor()
{
    const auto ann = player();
    // Shows the account as one whose password was kept, with nothing typed, so Connect has to ask
    // the keyring for it.
    ann->window.showAccount(Ann, true);
    ann->click("btnConnect");
    QVERIFY2(
        QTest::qWaitFor([&] { return NoKeyringReasons.contains(ann->problem()); }, LinkTimeoutMs),
        qPrintable(ann->problem()));
    // The attempt ends before any sign-in: the keyring gave no password, so the link is still
    // offline.
    QCOMPARE(ann->status(), QStringLiteral("Not connected"));
    QCOMPARE(ann->session.link().state(), XmppState::Offline);
    // Asked for now: Connect without one typed is refused.
    ann->click("btnConnect");
    QCOMPARE(ann->problem(), QStringLiteral("Type the password of this address."));
}

void OnlineSessionTest::annInvitesBobAndTheyChat()
{
    const auto ann = player();
    const auto bob = player();
    // Both sign in at once and differ in the remember flag. Waiting for one also runs the event
    // loop for the other, so Bob may be connected by the time his turn in the loop comes.
    ann->signIn(Ann, passwordOf(Ann), true);
    bob->signIn(Bob, passwordOf(Bob), false);
    for (Player* each : {ann.get(), bob.get()})
        QVERIFY2(waitForState(each->session.link(), XmppState::Connected),
                 qPrintable(each->status()));
    QCOMPARE(ann->status(), "Connected as " + Ann);
    QCOMPARE(bob->status(), "Connected as " + Bob);
    // Ann asked for her password to be kept, but no keyring answers: she is told so.
    QVERIFY2(
        QTest::qWaitFor([&] { return NoKeyringReasons.contains(ann->problem()); }, LinkTimeoutMs),
        qPrintable(ann->problem()));

    // No row is selected between the two clicks, so adding Bob has to be enough for Invite to
    // reach him.
    ann->control<QLineEdit>("edFriend")->setText(Bob);
    ann->click("btnAddFriend");
    ann->click("btnInvite");
    auto* invitations = bob->control<QListWidget>("lstInvitations");
    QVERIFY(QTest::qWaitFor([&] { return invitations->count() == 1; }, LinkTimeoutMs));
    QCOMPARE(invitations->item(0)->text(), Ann + " invites you to a game");
    QCOMPARE(ann->session.room().section('@', 1), OnlineSession::roomServiceOf(Ann));

    // Accept works on the current row, so the row is selected first. The next two checks do not
    // wait: the invitation has to leave the list, and the session has to know its room, before the
    // click returns.
    invitations->setCurrentRow(0);
    bob->click("btnAccept");
    QCOMPARE(invitations->count(), 0);
    QCOMPARE(bob->session.room(), ann->session.room());
    // Accepting does not mean the server has let Bob in yet. Once Ann sees two members, a line he
    // sends goes to a room he is in.
    QVERIFY(QTest::qWaitFor(
        [&] { return ann->session.link().members(ann->session.room()).size() == 2; },
        LinkTimeoutMs));

    bob->say(QStringLiteral("Hello Ann, shall we?"));
    QVERIFY(ann->waitForChatLine(Bob + ": Hello Ann, shall we?"));
    // The characters <, & and > have a meaning in XML, so this line arrives unchanged only if it
    // is escaped when sent and shown as plain text.
    ann->say(QStringLiteral("Good luck, Bob <&>"));
    QVERIFY(bob->waitForChatLine(Ann + ": Good luck, Bob <&>"));
    // Each sees the line as the room passed it on, once.
    QVERIFY(bob->waitForChatLine(Bob + ": Hello Ann, shall we?"));
    // Two rows are Bob's own line and Ann's answer. If the window added his line when he sent it,
    // on top of the room's copy, there would be three.
    QCOMPARE(bob->control<QListWidget>("lstChat")->count(), 2);

    ann->click("btnDisconnect");
    QVERIFY(QTest::qWaitFor([&] { return ann->status() == "Not connected"; }, LinkTimeoutMs));
}

// Widgets need a QApplication, which this macro creates; the guiless variant would not do here.
QTEST_MAIN(OnlineSessionTest)
#include "OnlineSessionTest.moc"
