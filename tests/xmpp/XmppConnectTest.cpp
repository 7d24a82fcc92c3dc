// SPDX-License-Identifier: GPL-3.0-or-later
// Signing in to a real server: the password, the certificate, what is logged, and what an idle
// connection costs.
#include "CuttableRelay.h"
#include "LinkWaits.h"
#include "ProsodyServer.h"
#include "StropheLog.h"
#include "TestAuthority.h"
#include "XmppLink.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tumbo;
using namespace tumbo::test;

namespace {

// The wrong password in signsIn_data differs from this one in its last digit alone, so a near
// match has to be refused too.
const QString AnnPassword = QStringLiteral("correct-horse-17");

// Every message the program logs while a test runs.
QStringList& loggedMessages()
{
    // Built on first use and kept until the program ends, so the handler can write to it at any
    // time.
    static QStringList messages;
    return messages;
}

// Qt takes a plain function pointer as message handler, which cannot carry state, hence the shared
// list. While installed it replaces the usual output, so messages are collected and not printed.
void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    loggedMessages() << message;
}

} // namespace

// The tests share one server whose certificate comes from m_trusted, and connectedLink() gives
// each a fresh link to it. Two cases step aside from that: signsIn starts a server of its own when
// a row needs another certificate, and the resumption test connects through a relay that it can
// cut.
class XmppConnectTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void signsIn_data();
    void signsIn();
    void logsNoSecret();
    void onlySafeLibraryLinesAreLogged_data();
    void onlySafeLibraryLinesAreLogged();
    void idleConnectionDoesNotWake();
    void aCutConnectionResumesTheSameSession();

private:
    std::unique_ptr<XmppLink> connectedLink(const ProsodyServer& server, const QString& password);

    QTemporaryDir m_folder;
    std::unique_ptr<TestAuthority> m_trusted;
    // A working authority whose certificate file is not handed to any link, so what it signs has
    // to be refused.
    std::unique_ptr<TestAuthority> m_stranger;
    std::unique_ptr<ProsodyServer> m_server;
};

void XmppConnectTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_trusted = std::make_unique<TestAuthority>(m_folder.path(), QStringLiteral("trusted"));
    m_stranger = std::make_unique<TestAuthority>(m_folder.path(), QStringLiteral("stranger"));
    QVERIFY2(m_trusted->isValid(), qPrintable(m_trusted->error()));
    QVERIFY2(m_stranger->isValid(), qPrintable(m_stranger->error()));
    m_server = std::make_unique<ProsodyServer>(
        ProsodyServer::Setup::alone(QStringLiteral("a.test"), QStringLiteral("rooms.a.test")),
        *m_trusted, *m_trusted);
    QVERIFY2(m_server->start(), qPrintable(m_server->error()));
    QVERIFY2(m_server->addAccount(QStringLiteral("ann"), AnnPassword),
             qPrintable(m_server->error()));
}

// Returns while the sign-in is still under way. The caller has to run the event loop, as
// waitForState does, before relying on a connection. The link trusts m_trusted whichever server is
// passed.
std::unique_ptr<XmppLink> XmppConnectTest::connectedLink(const ProsodyServer& server,
                                                         const QString& password)
{
    auto link = std::make_unique<XmppLink>();
    link->setServer(
        {server.setup().clientAddress, server.clientPort(), m_trusted->certificateFile()});
    link->connectTo(QStringLiteral("ann@") + server.setup().domain, password);
    return link;
}

void XmppConnectTest::signsIn_data()
{
    QTest::addColumn<QString>("certificateIssuer");
    QTest::addColumn<QStringList>("certificateNames");
    QTest::addColumn<QString>("password");
    QTest::addColumn<XmppState>("expectedState");
    QTest::addColumn<QString>("expectedStatus");

    // An empty list of names leaves the certificate with the names the server setup gives it by
    // default.
    QTest::newRow("the right password") << "trusted" << QStringList{} << AnnPassword
                                        << XmppState::Connected << "Connected as ann@a.test";
    QTest::newRow("a wrong password") << "trusted" << QStringList{} << "correct-horse-18"
                                      << XmppState::WrongPassword << "Wrong password";
    QTest::newRow("a certificate of an authority not trusted")
        << "stranger" << QStringList{} << AnnPassword << XmppState::UntrustedCertificate
        << "The server's certificate is not trusted";
    // The issuer is trusted here and the name is not a.test, so this row fails on the check of the
    // name alone.
    QTest::newRow("a trusted certificate for another server")
        << "trusted" << QStringList{"b.test"} << AnnPassword << XmppState::UntrustedCertificate
        << "The server's certificate is not trusted";
}

void XmppConnectTest::signsIn()
{
    QFETCH(QString, certificateIssuer);
    QFETCH(QStringList, certificateNames);
    QFETCH(QString, password);
    QFETCH(XmppState, expectedState);
    QFETCH(QString, expectedStatus);

    // Declared before the link, so it is destroyed after it and the server outlives the connection
    // made to it.
    std::unique_ptr<ProsodyServer> ownServer;
    const ProsodyServer* server = m_server.get();
    // The first two rows use the shared server; the last two, with another issuer or another name,
    // start their own.
    if (certificateIssuer != QLatin1String("trusted") || !certificateNames.isEmpty()) {
        auto setup =
            ProsodyServer::Setup::alone(QStringLiteral("a.test"), QStringLiteral("rooms.a.test"));
        setup.certificateNames = certificateNames;
        ownServer = std::make_unique<ProsodyServer>(
            setup, certificateIssuer == QLatin1String("trusted") ? *m_trusted : *m_stranger,
            *m_trusted);
        QVERIFY2(ownServer->start(), qPrintable(ownServer->error()));
        QVERIFY2(ownServer->addAccount(QStringLiteral("ann"), AnnPassword),
                 qPrintable(ownServer->error()));
        server = ownServer.get();
    }

    const auto link = connectedLink(*server, password);
    QSignalSpy states(link.get(), &XmppLink::stateChanged);
    // The event loop has not run since connectTo(), so the link can be neither accepted nor
    // refused yet.
    QCOMPARE(link->state(), XmppState::Connecting);
    QCOMPARE(link->statusText(), QStringLiteral("Connecting…"));
    // Waits for the end of Connecting and not for the expected state, so a wrong outcome shows at
    // once in the comparison below instead of running into the timeout.
    QVERIFY2(QTest::qWaitFor([&] { return link->state() != XmppState::Connecting; }, LinkTimeoutMs),
             qPrintable(link->statusText()));
    QCOMPARE(link->state(), expectedState);
    QCOMPARE(link->statusText(), expectedStatus);
    QCOMPARE(states.last().at(1).toString(), expectedStatus);
    // A refusal is final: the link does not try again by itself.
    if (expectedState != XmppState::Connected) {
        // Events go on being handled during this wait, so a retry would have time to move the
        // state.
        QTest::qWait(1500);
        QCOMPARE(link->state(), expectedState);
    }
}

void XmppConnectTest::logsNoSecret()
{
    loggedMessages().clear();
    // Turns on every level of the program's own categories, so that debug lines are searched as
    // well.
    QLoggingCategory::setFilterRules(QStringLiteral("tumbo.*=true"));
    const QtMessageHandler previous = qInstallMessageHandler(&recordMessage);
    const QString wrongPassword = QStringLiteral("wrong-horse-99");
    {
        // Both links are destroyed at the end of this block, while the handler is still installed,
        // so what they log on closing is recorded too.
        const auto right = connectedLink(*m_server, AnnPassword);
        const auto wrong = connectedLink(*m_server, wrongPassword);
        QVERIFY(waitForState(*right, XmppState::Connected));
        QVERIFY(waitForState(*wrong, XmppState::WrongPassword));
    }
    // The handler goes back before the checks, so that their own messages are printed as usual.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    const QString joined = loggedMessages().join('\n');
    for (const QString& secret : {AnnPassword, wrongPassword}) {
        // The message of SASL PLAIN is a zero byte, the name, a zero byte and the password. The
        // length 5 is given because the literal holds zero bytes, at which a plain conversion
        // would stop.
        const QByteArray plain = QByteArray("\0ann\0", 5) + secret.toUtf8();
        // The password's own Base64 form is searched separately: the 5 bytes before it in the
        // PLAIN message are not a multiple of 3, so its groups fall differently and neither
        // encoding contains the other.
        for (const QString& form : {secret, QString::fromLatin1(plain.toBase64()),
                                    QString::fromLatin1(secret.toUtf8().toBase64())})
            QVERIFY2(!joined.contains(form), qPrintable(joined));
    }
    QVERIFY2(!joined.contains(QStringLiteral("<auth")), qPrintable(joined));
}

void XmppConnectTest::onlySafeLibraryLinesAreLogged_data()
{
    // The level travels as an int and is cast back to the library's type in the test.
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("forwarded");

    QTest::newRow("what was sent")
        << int(XMPP_LEVEL_DEBUG) << "conn"
        << "SENT: <auth mechanism='PLAIN'>AGFubgBzZWNyZXQ=</auth>" << false;
    QTest::newRow("a warning quoting a stanza")
        << int(XMPP_LEVEL_WARN) << "xmpp"
        << "unexpected <response>c2VjcmV0</response>" << false;
    // The level is the same as in the forwarded row below, so the area and the text have to
    // decide, not the severity alone.
    QTest::newRow("an error of the authentication") << int(XMPP_LEVEL_ERROR) << "auth"
                                                    << "SASL PLAIN auth failed" << false;
    // The text is harmless, yet it is held back: lines pass by being allowed, not by looking
    // innocent.
    QTest::newRow("an information") << int(XMPP_LEVEL_INFO) << "xmpp"
                                    << "Connection attempt timed out." << false;
    QTest::newRow("a certificate failure") << int(XMPP_LEVEL_ERROR) << "tls"
                                           << "Certificate verification FAILED" << true;
}

void XmppConnectTest::onlySafeLibraryLinesAreLogged()
{
    QFETCH(int, level);
    QFETCH(QString, area);
    QFETCH(QString, message);
    QFETCH(bool, forwarded);
    QCOMPARE(StropheLog::mayForward(xmpp_log_level_t(level), area.toUtf8().constData(),
                                    message.toUtf8().constData()),
             forwarded);
}

void XmppConnectTest::idleConnectionDoesNotWake()
{
    const auto link = connectedLink(*m_server, AnnPassword);
    QVERIFY(waitForState(*link, XmppState::Connected));
    // The last acknowledgements of signing in settle first.
    int before = -1;
    // Ends after two quiet spans in a row. With the count at 7, the first pass compares 7 with -1
    // and fails; the second finds 7 again, waits 400 ms more and succeeds if it is still 7. A
    // wake-up in between starts this over.
    QVERIFY(QTest::qWaitFor(
        [&] {
            const int now = link->wakeUps();
            const bool settled = now == before;
            before = now;
            QTest::qWait(400);
            return settled && link->wakeUps() == now;
        },
        LinkTimeoutMs));
    const int settled = link->wakeUps();
    // The event loop runs for these two seconds, so a polling timer in the link would raise the
    // count.
    QTest::qWait(2000);
    QCOMPARE(link->wakeUps(), settled);
    // Still alive: a room made now is entered.
    QSignalSpy entered(link.get(), &XmppLink::roomEntered);
    QVERIFY(!link->createRoom(QStringLiteral("rooms.a.test"), {}).isEmpty());
    QVERIFY(entered.wait(LinkTimeoutMs));
    // Real traffic has to raise the count, which shows that the equality above came from quiet and
    // not from a counter that stands still.
    QVERIFY(link->wakeUps() > settled);
}

void XmppConnectTest::aCutConnectionResumesTheSameSession()
{
    // Stands between the link and the server, so the connection can be broken while the server
    // goes on running and can keep the session.
    CuttableRelay relay(QHostAddress(m_server->setup().clientAddress), m_server->clientPort());
    QVERIFY(relay.port() != 0);
    XmppLink link;
    link.setServer({QStringLiteral("127.0.0.1"), relay.port(), m_trusted->certificateFile()});
    link.connectTo(QStringLiteral("ann@a.test"), AnnPassword);
    QVERIFY(waitForState(link, XmppState::Connected));
    // Kept until the end of the test, so the last check also counts an entry made after the cut.
    QSignalSpy entered(&link, &XmppLink::roomEntered);
    const QString room = link.createRoom(QStringLiteral("rooms.a.test"), {});
    QVERIFY(entered.wait(LinkTimeoutMs));

    relay.cutAll();
    QVERIFY(waitForState(link, XmppState::Reconnecting));
    QCOMPARE(link.statusText(), QStringLiteral("Connection lost: trying again"));
    // Resumed is a state apart from Connected, so a fresh sign-in in place of the old session
    // would not pass.
    QVERIFY(waitForState(link, XmppState::Resumed));
    QCOMPARE(link.statusText(), QStringLiteral("Connected again as ann@a.test"));
    // The same session goes on: the room was never left, so it is not entered again.
    QSignalSpy chat(&link, &XmppLink::chatReceived);
    QVERIFY(link.sendChat(room, QStringLiteral("still here")));
    // The room sends a line back to its sender too, so receiving it shows that the link is still a
    // member.
    QVERIFY(chat.wait(LinkTimeoutMs));
    QCOMPARE(chat.first().at(2).toString(), QStringLiteral("still here"));
    QCOMPARE(entered.count(), 1);
}

QTEST_GUILESS_MAIN(XmppConnectTest)
#include "XmppConnectTest.moc"
