// SPDX-License-Identifier: GPL-3.0-or-later
// Players on two real servers that reach each other over TLS with checked certificates: the
// room lives on one, the invited comes from the other.
#include "LinkWaits.h"
#include "ProsodyServer.h"
#include "TestAuthority.h"
#include "XmppLink.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tumbo;
using namespace tumbo::test;

namespace {

// Addresses are drawn at random and may be taken, so a failed start is tried again with new ones.
constexpr int FederationAttempts = 3;

QString passwordOf(const QString& user)
{
    return user + QStringLiteral("-far-secret-3");
}

} // namespace

// initTestCase starts a home server with Ann and an away server with Bob and Carl. The first test
// has Ann make a room at home and invite Bob into it; the second sends Carl to the same room, so
// it depends on the first having run.
class XmppFederationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theInvitedFromAnotherServerEntersAndPlays();
    void aStrangerFromAnotherServerIsRefused();

private:
    // Reports failure by its result and a warning, not by a failed check, so that initTestCase can
    // try again.
    bool startServers();
    std::unique_ptr<XmppLink> connectedLink(const ProsodyServer& server, const QString& user);
    QString account(const ProsodyServer& server, const QString& user) const
    {
        return user + '@' + server.setup().domain;
    }

    QTemporaryDir m_folder;
    std::unique_ptr<TestAuthority> m_authority;
    // Two servers whose domains are loopback addresses: each reaches the other at its address,
    // with no name to look up.
    std::unique_ptr<ProsodyServer> m_home;
    std::unique_ptr<ProsodyServer> m_away;
    // Set by the first test and read by the second. Qt Test runs the slots in the order they are
    // declared, so their order matters.
    QString m_room;
};

bool XmppFederationTest::startServers()
{
    // Servers are reached on the one port of federation, so each pair takes addresses of its
    // own within 127.0.0.0/8 where no other test or server is likely to be.
    const quint32 base = 0x7f000000u | (QRandomGenerator::global()->bounded(1u, 255u) << 16) |
                         (QRandomGenerator::global()->bounded(0u, 256u) << 8);
    // The base leaves the last byte free for this function to fill. The upper bound of bounded()
    // is excluded, so the second byte is 1 to 254 and the third 0 to 255. If 18 and 52 are drawn,
    // address(3) gives 127.18.52.3.
    auto address = [base](quint32 last) {
        const quint32 value = base | last;
        return QStringLiteral("%1.%2.%3.%4")
            .arg(value >> 24)
            .arg((value >> 16) & 0xff)
            .arg((value >> 8) & 0xff)
            .arg(value & 0xff);
    };
    // The domain is itself an address, so clients connect to it directly. Federation listens on
    // the domain and on the room domain, and the peers are the same two addresses of the other
    // server.
    auto setup = [&](quint32 domain, quint32 rooms, quint32 peerDomain, quint32 peerRooms) {
        ProsodyServer::Setup made;
        made.domain = address(domain);
        made.roomDomain = address(rooms);
        made.clientAddress = made.domain;
        made.federationAddresses = {made.domain, made.roomDomain};
        made.peers = {address(peerDomain), address(peerRooms)};
        return made;
    };
    // Home takes the endings 1 and 3 for its domain and rooms, away takes 2 and 4, and each names
    // the other's pair as peers. On a retry these assignments replace the servers of the attempt
    // before.
    m_home = std::make_unique<ProsodyServer>(setup(1, 3, 2, 4), *m_authority, *m_authority);
    m_away = std::make_unique<ProsodyServer>(setup(2, 4, 1, 3), *m_authority, *m_authority);
    if (!m_home->start()) {
        qWarning("home server: %s", qPrintable(m_home->error()));
        return false;
    }
    if (!m_away->start()) {
        qWarning("away server: %s", qPrintable(m_away->error()));
        return false;
    }
    return true;
}

void XmppFederationTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_authority = std::make_unique<TestAuthority>(m_folder.path());
    QVERIFY2(m_authority->isValid(), qPrintable(m_authority->error()));
    bool started = false;
    // Stops at the first pair that starts; each further attempt draws a new base and builds both
    // servers again.
    for (int attempt = 0; attempt < FederationAttempts && !started; ++attempt)
        started = startServers();
    QVERIFY2(started, "the two servers did not start");
    QVERIFY2(m_home->addAccount(QStringLiteral("ann"), passwordOf(QStringLiteral("ann"))),
             qPrintable(m_home->error()));
    // Both users live on the away server, so where they come from cannot explain why one is let in
    // and the other is not.
    for (const QString& user : {QStringLiteral("bob"), QStringLiteral("carl")})
        QVERIFY2(m_away->addAccount(user, passwordOf(user)), qPrintable(m_away->error()));
}

std::unique_ptr<XmppLink> XmppFederationTest::connectedLink(const ProsodyServer& server,
                                                            const QString& user)
{
    auto link = std::make_unique<XmppLink>();
    link->setServer(
        {server.setup().clientAddress, server.clientPort(), m_authority->certificateFile()});
    link->connectTo(account(server, user), passwordOf(user));
    return link;
}

void XmppFederationTest::theInvitedFromAnotherServerEntersAndPlays()
{
    const auto ann = connectedLink(*m_home, QStringLiteral("ann"));
    const auto bob = connectedLink(*m_away, QStringLiteral("bob"));
    QVERIFY2(waitForState(*ann, XmppState::Connected), qPrintable(ann->statusText()));
    QVERIFY2(waitForState(*bob, XmppState::Connected), qPrintable(bob->statusText()));
    const QString annAddress = account(*m_home, QStringLiteral("ann"));
    const QString bobAddress = account(*m_away, QStringLiteral("bob"));

    QSignalSpy annEntered(ann.get(), &XmppLink::roomEntered);
    QSignalSpy invited(bob.get(), &XmppLink::invitationReceived);
    // Bob is the sole invited player, which is what the second test relies on when Carl tries the
    // same room.
    m_room = ann->createRoom(m_home->setup().roomDomain, {bobAddress});
    QVERIFY(!m_room.isEmpty());
    QVERIFY(annEntered.wait(LinkTimeoutMs));
    // The invitation may arrive during the wait for Ann's entry. wait() counts new signals only,
    // so the count is checked first; otherwise an early invitation would run into the timeout.
    QVERIFY(invited.count() > 0 || invited.wait(LinkTimeoutMs));
    QCOMPARE(invited.first().at(0).toString(), annAddress);
    QCOMPARE(invited.first().at(1).toString(), m_room);

    QSignalSpy bobEntered(bob.get(), &XmppLink::roomEntered);
    bob->joinRoom(m_room);
    QVERIFY(bobEntered.wait(LinkTimeoutMs));
    // The comparison includes the order, Ann before Bob, and does not wait: Bob's list has to be
    // complete when roomEntered is emitted. Ann hears of him separately, hence the wait for her
    // side.
    QCOMPARE(bob->members(m_room), (QStringList{annAddress, bobAddress}));
    QVERIFY(QTest::qWaitFor([&] { return ann->members(m_room).size() == 2; }, LinkTimeoutMs));

    struct Passing
    {
        XmppLink* from;
        XmppLink* to;
        QString fromAddress;
        QString text;
    };
    // Plays one exchange in each direction, so both the room's own server and the remote one have
    // to carry payloads and chat.
    for (const Passing& passing : {Passing{ann.get(), bob.get(), annAddress, "roll 1"},
                                   Passing{bob.get(), ann.get(), bobAddress, "keep 2 4"}}) {
        // New spies for each direction, connected before sending, so first() cannot be a signal
        // from the pass before.
        QSignalSpy payloads(passing.to, &XmppLink::payloadReceived);
        QSignalSpy chats(passing.to, &XmppLink::chatReceived);
        QVERIFY(passing.from->sendPayload(m_room, passing.text));
        QVERIFY(
            passing.from->sendChat(m_room, QStringLiteral("hello from ") + passing.fromAddress));
        QVERIFY(payloads.wait(LinkTimeoutMs));
        // The sender is given as the player's account address, which the game can match with the
        // members of the room.
        QCOMPARE(payloads.first().at(1).toString(), passing.fromAddress);
        QCOMPARE(payloads.first().at(2).toString(), passing.text);
        // The chat line may already have come while the payload was awaited, so the count is
        // looked at before waiting.
        QVERIFY(chats.count() > 0 || chats.wait(LinkTimeoutMs));
        QCOMPARE(chats.first().at(1).toString(), passing.fromAddress);
    }
}

void XmppFederationTest::aStrangerFromAnotherServerIsRefused()
{
    // Run alone, this test has no room to try and says so here instead of joining an empty
    // address.
    QVERIFY2(!m_room.isEmpty(), "the room is made by the test before");
    const auto carl = connectedLink(*m_away, QStringLiteral("carl"));
    QVERIFY2(waitForState(*carl, XmppState::Connected), qPrintable(carl->statusText()));
    QSignalSpy refused(carl.get(), &XmppLink::roomRefused);
    carl->joinRoom(m_room);
    // Joining is answered by the server later, so the refusal arrives as a signal; its second
    // argument is the sentence for the player.
    QVERIFY(refused.wait(LinkTimeoutMs));
    QCOMPARE(refused.first().at(1).toString(),
             QStringLiteral("Only the invited may enter this game's room."));
}

QTEST_GUILESS_MAIN(XmppFederationTest)
#include "XmppFederationTest.moc"
