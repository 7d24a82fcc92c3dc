// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtSha256.h"
#include "FairDice.h"
#include "HashChain.h"
#include "Sha256.h"
#include "support/OpenSslSha.h"

#include <QtTest>

#include <string>

using namespace tumbo;

// The program's hash is Qt's, the protocol's tests' OpenSSL's: machines built either way must
// make the same chains and the same dice.
class QtSha256Test : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithTheStandardAndOpenSsl_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QString>("digest");
        QTest::newRow("empty")
            << QByteArray() << "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
        QTest::newRow("abc") << QByteArray("abc")
                             << "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
        QTest::newRow("two blocks")
            << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
            << "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1";
        QTest::newRow("a million a")
            << QByteArray(1000000, 'a')
            << "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0";
        // Bytes that are no text: a link is hashed as its 32 raw bytes.
        QTest::newRow("nul and high bytes") << QByteArray("\0\xff\x80\0", 4) << QString();
    }
    void agreesWithTheStandardAndOpenSsl()
    {
        QFETCH(QByteArray, message);
        QFETCH(QString, digest);
        const std::string_view bytes(message.constData(), static_cast<std::size_t>(message.size()));
        const net::Digest qt = qtSha256(bytes);
        QCOMPARE(qt, test::openSslSha256(bytes));
        if (!digest.isEmpty())
            QCOMPARE(QString::fromStdString(net::hexOf(qt)), digest);
    }

    void makesTheSameChainAndDiceAsOpenSsl()
    {
        net::Digest secret{};
        secret.fill(42);
        const net::HashChain qtChain(qtSha256, secret, 64);
        const net::HashChain sslChain(test::openSslSha256, secret, 64);
        QCOMPARE(qtChain.anchor(), sslChain.anchor());
        net::FairDice qtDice(qtSha256, "00112233445566778899aabbccddeeff", 3, {qtChain.linkFor(3)});
        net::FairDice sslDice(test::openSslSha256, "00112233445566778899aabbccddeeff", 3,
                              {sslChain.linkFor(3)});
        for (int draw = 0; draw < 50; ++draw)
            QCOMPARE(qtDice.draw(6), sslDice.draw(6));
    }
};

QTEST_APPLESS_MAIN(QtSha256Test)
#include "QtSha256Test.moc"
