// SPDX-License-Identifier: GPL-3.0-or-later
// A game's room on one real server: who may enter, what passes, what is dropped, and a server
// that goes away and comes back.
#include "LinkWaits.h"
#include "ProsodyServer.h"
#include "RawXmppClient.h"
#include "TestAuthority.h"
#include "XmppLink.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>

using namespace tumbo;
using namespace tumbo::test;

namespace {
// Drives real XmppLink clients against one prosody process that the whole test class shares.
// initTestCase starts the server, registers four accounts and connects three of them.
// onlyTheInvitedEnter then makes the room and keeps its address in m_room, which the later tests
// need. Qt Test runs the slots in the order they are declared, so that order is part of the test.
// The tests set a QSignalSpy before the action it watches, then run the event loop until the
// signal or state arrives.
const QString Rooms = QStringLiteral("rooms.a.test");
const QString Ann = QStringLiteral("ann@a.test");
const QString Bob = QStringLiteral("bob@a.test");
const QString Dan = QStringLiteral("dan@a.test");   // invited, and sends what a link must not take
const QString Carl = QStringLiteral("carl@a.test"); // not invited

// Derives the password from the part before the '@', so that registering an account and signing in
// to it agree without a table.
QString passwordOf(const QString& address)
{
    return address.section('@', 0, 0) + QStringLiteral("-secret-5");
}
} // namespace

class XmppRoomTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void onlyTheInvitedEnter();
    void payloadsAndChatPassBothWays_data();
    void payloadsAndChatPassBothWays();
    void dropsWhatIsNotAMembersGameMessage_data();
    void dropsWhatIsNotAMembersGameMessage();
    void aRestartedServerIsReconnectedAndTheRoomEnteredAgain();

private:
    std::unique_ptr<XmppLink> connectedLink(const QString& address);
    // at() throws for an address without a link, such as Dan's, instead of adding an empty entry.
    XmppLink& link(const QString& address) { return *m_links.at(address); }

    // Members are destroyed from the last to the first: the links go while the server still runs,
    // then the server, then the authority it holds references to, and the folder last. Keep this
    // order when adding members.
    QTemporaryDir m_folder;
    std::unique_ptr<TestAuthority> m_authority;
    std::unique_ptr<ProsodyServer> m_server;
    // Holds Ann, Bob and Carl. Dan has an account but no link, since a RawXmppClient signs in for
    // him.
    std::map<QString, std::unique_ptr<XmppLink>> m_links;
    // Empty until onlyTheInvitedEnter has run; the tests after it check this first, so one run by
    // itself fails with a clear message.
    QString m_room;
};

// Only starts the connection: the caller must wait for XmppState::Connected. It needs a started
// server, because start() may still change the client port.
std::unique_ptr<XmppLink> XmppRoomTest::connectedLink(const QString& address)
{
    auto made = std::make_unique<XmppLink>();
    made->setServer(
        {m_server->setup().clientAddress, m_server->clientPort(), m_authority->certificateFile()});
    made->connectTo(address, passwordOf(address));
    return made;
}

void XmppRoomTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_authority = std::make_unique<TestAuthority>(m_folder.path());
    QVERIFY2(m_authority->isValid(), qPrintable(m_authority->error()));
    // The same authority issues the server's certificate and is the one it trusts. With no other
    // servers in this setup, a second authority is not needed.
    m_server = std::make_unique<ProsodyServer>(
        ProsodyServer::Setup::alone(QStringLiteral("a.test"), Rooms), *m_authority, *m_authority);
    QVERIFY2(m_server->start(), qPrintable(m_server->error()));
    for (const QString& address : {Ann, Bob, Carl, Dan})
        QVERIFY2(m_server->addAccount(address.section('@', 0, 0), passwordOf(address)),
                 qPrintable(m_server->error()));
    // All three are set going before the first wait, so their sign-ins can overlap.
    for (const QString& address : {Ann, Bob, Carl})
        m_links[address] = connectedLink(address);
    for (const QString& address : {Ann, Bob, Carl})
        QVERIFY2(waitForState(link(address), XmppState::Connected),
                 qPrintable(link(address).statusText()));
}

void XmppRoomTest::onlyTheInvitedEnter()
{
    QSignalSpy annEntered(&link(Ann), &XmppLink::roomEntered);
    QSignalSpy bobInvited(&link(Bob), &XmppLink::invitationReceived);
    // Carl is left off the list, which is what has him refused below.
    m_room = link(Ann).createRoom(Rooms, {Bob, Dan});
    QVERIFY(m_room.endsWith('@' + Rooms));
    QVERIFY(annEntered.wait(LinkTimeoutMs));
    // wait() counts only signals that come after it is called. The invitation may have come while
    // Ann's entry was awaited, so the count is looked at first.
    QVERIFY(bobInvited.count() > 0 || bobInvited.wait(LinkTimeoutMs));
    QCOMPARE(bobInvited.first().at(0).toString(), Ann);
    QCOMPARE(bobInvited.first().at(1).toString(), m_room);

    QSignalSpy bobEntered(&link(Bob), &XmppLink::roomEntered);
    QSignalSpy annMembers(&link(Ann), &XmppLink::membersChanged);
    link(Bob).joinRoom(m_room);
    QVERIFY(bobEntered.wait(LinkTimeoutMs));
    QCOMPARE(link(Bob).members(m_room), (QStringList{Ann, Bob}));
    // Ann hears of Bob over her own connection, perhaps later than Bob hears that he is in, so her
    // list is polled rather than read once.
    QVERIFY(QTest::qWaitFor([&] { return link(Ann).members(m_room).size() == 2; }, LinkTimeoutMs));
    QCOMPARE(annMembers.last().at(1).toStringList(), (QStringList{Ann, Bob}));

    QSignalSpy carlRefused(&link(Carl), &XmppLink::roomRefused);
    QSignalSpy carlEntered(&link(Carl), &XmppLink::roomEntered);
    link(Carl).joinRoom(m_room);
    QVERIFY(carlRefused.wait(LinkTimeoutMs));
    QCOMPARE(carlRefused.first().at(1).toString(),
             QStringLiteral("Only the invited may enter this game's room."));
    QCOMPARE(carlEntered.count(), 0);
    // Having been refused, Carl's link must also decline to send to the room and say so with
    // false.
    QVERIFY(!link(Carl).sendPayload(m_room, QStringLiteral("roll 66666")));
    QCOMPARE(link(Ann).members(m_room), (QStringList{Ann, Bob}));
}

void XmppRoomTest::payloadsAndChatPassBothWays_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("chat");
    QTest::addColumn<QString>("text");

    // The markup characters and quotes must be escaped on the way out and restored on arrival, as
    // the text is compared unchanged.
    QTest::newRow("a move from the host") << Ann << Bob << false << "keep 1 3 <&> \"5\"";
    QTest::newRow("a move to the host") << Bob << Ann << false << "enter 12 Full House";
    // Each 'x' is one byte in UTF-8, so this text is exactly at the limit. The test of dropped
    // messages sends one byte more.
    QTest::newRow("a move as long as may be")
        << Ann << Bob << false << QString(XmppLink::MaxPayloadBytes, 'x');
    QTest::newRow("a chat line from the host") << Ann << Bob << true << "Good luck, Bob!";
    QTest::newRow("a chat line to the host") << Bob << Ann << true << "Grüße & <thanks>";
}

void XmppRoomTest::payloadsAndChatPassBothWays()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, chat);
    QFETCH(QString, text);
    QVERIFY2(!m_room.isEmpty(), "the room is made by the test before");

    QSignalSpy received(&link(to), chat ? &XmppLink::chatReceived : &XmppLink::payloadReceived);
    // Watches game moves in the chat rows too: a chat line must not turn up as a move either.
    QSignalSpy echoed(&link(from), &XmppLink::payloadReceived);
    QVERIFY(chat ? link(from).sendChat(m_room, text) : link(from).sendPayload(m_room, text));
    // The receiver's own chat lines come back to it too, the last row's perhaps only now.
    const auto fromSender = [&] {
        QList<QVariantList> rows;
        for (const QVariantList& arguments : received) {
            if (arguments.at(1).toString() != to)
                rows << arguments;
        }
        return rows;
    };
    // Waiting for any signal at all would not do, since an echo of the receiver's own chat line
    // could end the wait too early.
    QVERIFY(QTest::qWaitFor([&] { return !fromSender().isEmpty(); }, LinkTimeoutMs));
    // Exactly one: a message delivered twice fails here.
    QCOMPARE(fromSender().size(), 1);
    QCOMPARE(fromSender().first().at(0).toString(), m_room);
    QCOMPARE(fromSender().first().at(1).toString(), from);
    QCOMPARE(fromSender().first().at(2).toString(), text);
    // One's own move comes back from the room but is not handed on as another's.
    QCOMPARE(echoed.count(), 0);
}

void XmppRoomTest::dropsWhatIsNotAMembersGameMessage_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QByteArray>("stanza");

    // Qt Test calls this function just before the test it feeds, so m_room is already filled by
    // then.
    const QByteArray room = m_room.toUtf8();
    const QByteArray bob = Bob.toUtf8();
    QTest::newRow("a stranger's game message sent straight to a member")
        << Carl
        << "<message type='groupchat' to='" + bob +
               "'><game xmlns='urn:x-tumbo:game:1'>forged</game></message>";
    QTest::newRow("a stranger's invitation-less message to the room")
        << Carl
        << "<message type='groupchat' to='" + room +
               "'><game xmlns='urn:x-tumbo:game:1'>forged</game></message>";
    QTest::newRow("a member's element of another namespace")
        << Dan
        << "<message type='groupchat' to='" + room +
               "'><game xmlns='urn:x-other:game:1'>foreign</game></message>";
    QTest::newRow("a member's game message too long")
        << Dan
        << "<message type='groupchat' to='" + room + "'><game xmlns='urn:x-tumbo:game:1'>" +
               QByteArray(XmppLink::MaxPayloadBytes + 1, 'y') + "</game></message>";
    // The part after the slash names one occupant, which makes this a private message through the
    // room and not one sent to all in it.
    QTest::newRow("a member's private message through the room")
        << Dan
        << "<message type='chat' to='" + room + '/' + bob +
               "'><game xmlns='urn:x-tumbo:game:1'>whispered</game></message>";
}

void XmppRoomTest::dropsWhatIsNotAMembersGameMessage()
{
    QFETCH(QString, sender);
    QFETCH(QByteArray, stanza);
    QVERIFY2(!m_room.isEmpty(), "the room is made by the test before");

    // Made anew for each row, so Dan signs in and enters again every time.
    RawXmppClient hostile(sender, passwordOf(sender), m_server->setup().clientAddress,
                          m_server->clientPort(), m_authority->certificateFile());
    QVERIFY(hostile.waitUntilConnected());
    QSignalSpy bobMembers(&link(Bob), &XmppLink::membersChanged);
    // Carl stays outside, as his rows are about a sender who is no member. Dan must be seen inside
    // by Bob first, or his message could be dropped merely for coming from a stranger.
    if (sender == Dan) {
        // A presence with the muc element asks to enter a room; maxstanzas='0' asks for none of
        // its earlier messages.
        hostile.send("<presence to='" + m_room.toUtf8() +
                     "/dan'><x "
                     "xmlns='http://jabber.org/protocol/muc'><history maxstanzas='0'/></x>"
                     "</presence>");
        QVERIFY2(
            QTest::qWaitFor([&] { return link(Bob).members(m_room).contains(Dan); }, LinkTimeoutMs),
            qPrintable(m_server->log().right(2000)));
    }
    QSignalSpy received(&link(Bob), &XmppLink::payloadReceived);
    hostile.send(stanza);
    // What the room passes on from one sender keeps its order: once Ann's move is here, the
    // hostile one has been dealt with.
    QVERIFY(link(Ann).sendPayload(m_room, QStringLiteral("after")));
    // A proper message from the same connection shows that Dan's messages do get through, so it
    // was the stanza that was dropped and not its sender.
    if (sender == Dan)
        hostile.send("<message type='groupchat' to='" + m_room.toUtf8() +
                     "'><game xmlns='urn:x-tumbo:game:1'>honest</game></message>");
    QVERIFY(QTest::qWaitFor([&] { return received.count() >= (sender == Dan ? 2 : 1); },
                            LinkTimeoutMs));
    // The wait above ends as soon as enough messages are in; this pause lets one that should have
    // been dropped still show itself.
    QTest::qWait(200);
    QStringList texts;
    for (const QList<QVariant>& arguments : received)
        texts << arguments.at(2).toString();
    // Ann's and Dan's messages come over separate connections and may arrive in either order.
    texts.sort();
    QCOMPARE(texts, sender == Dan ? (QStringList{"after", "honest"}) : (QStringList{"after"}));
}

void XmppRoomTest::aRestartedServerIsReconnectedAndTheRoomEnteredAgain()
{
    QVERIFY2(!m_room.isEmpty(), "the room is made by the test before");
    QSignalSpy annStates(&link(Ann), &XmppLink::stateChanged);
    QSignalSpy annEntered(&link(Ann), &XmppLink::roomEntered);
    QSignalSpy bobEntered(&link(Bob), &XmppLink::roomEntered);
    // The accounts and the configured port outlast the stop, so the links can sign in at the same
    // place after the start.
    m_server->stop();
    QVERIFY(waitForState(link(Ann), XmppState::Reconnecting));
    QCOMPARE(link(Ann).statusText(), QStringLiteral("Connection lost: trying again"));
    QVERIFY2(m_server->start(), qPrintable(m_server->error()));
    // The server comes back on its port: the links find it there by themselves.
    QVERIFY(waitForState(link(Ann), XmppState::Resumed));
    QCOMPARE(link(Ann).statusText(), QStringLiteral("Connected again as ann@a.test"));
    // The room may have been entered before the Resumed state was seen, so earlier signals count
    // as well. Nobody calls joinRoom here: the links must do it themselves.
    QVERIFY(annEntered.count() > 0 || annEntered.wait(LinkTimeoutMs));
    QVERIFY(bobEntered.count() > 0 || bobEntered.wait(LinkTimeoutMs));
    QCOMPARE(annEntered.last().at(0).toString(), m_room);

    QSignalSpy received(&link(Ann), &XmppLink::payloadReceived);
    // Bob sends only once he sees two members again, since a move sent before Ann is back could
    // miss her.
    QVERIFY(QTest::qWaitFor([&] { return link(Bob).members(m_room).size() == 2; }, LinkTimeoutMs));
    QVERIFY(link(Bob).sendPayload(m_room, QStringLiteral("still here")));
    QVERIFY(received.wait(LinkTimeoutMs));
    QCOMPARE(received.first().at(1).toString(), Bob);
}

// Runs on a QCoreApplication, which gives the links an event loop without needing a display.
QTEST_GUILESS_MAIN(XmppRoomTest)
#include "XmppRoomTest.moc"
