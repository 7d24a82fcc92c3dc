// SPDX-License-Identifier: GPL-3.0-or-later
// The password where no keyring answers: not kept, said so, and written nowhere.
#include "CredentialStore.h"
#include "DesktopWithoutKeyring.h"

#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tumbo;

namespace {
const QString Address = QStringLiteral("ann@a.test");
const QString Password = QStringLiteral("kept-nowhere-42");
// Either sentence passes, but it has to match whole; a reason worded differently fails the test.
const QStringList NoKeyringReasons{
    QStringLiteral("No keyring answered: the password is asked at every connection."),
    QStringLiteral("The keyring did not allow it: the password is asked at every connection.")};
} // namespace

class CredentialStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void withoutAKeyringNothingIsKept();

private:
    // Lives as long as the test object, so the store made in the test runs while this directory
    // still exists.
    QTemporaryDir m_home;
};

void CredentialStoreTest::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Runs before the test function, so the store made there already meets a desktop set up around
    // m_home.
    test::useDesktopWithoutKeyring(m_home.path());
}

void CredentialStoreTest::withoutAKeyringNothingIsKept()
{
    CredentialStore store(QStringLiteral("Tumbo test account"), nullptr);
    // wait() succeeds on a signal that arrives while it runs, so the answer has to come through
    // the event loop, not from inside remember().
    QSignalSpy remembered(&store, &CredentialStore::remembered);
    QSignalSpy notKept(&store, &CredentialStore::notKept);
    store.remember(Address, Password);
    QVERIFY(notKept.wait(30000));
    QCOMPARE(remembered.count(), 0);
    QCOMPARE(notKept.first().at(0).toString(), Address);
    QVERIFY2(NoKeyringReasons.contains(notKept.first().at(1).toString()),
             qPrintable(notKept.first().at(1).toString()));

    QSignalSpy recalled(&store, &CredentialStore::recalled);
    QSignalSpy notRecalled(&store, &CredentialStore::notRecalled);
    store.recall(Address);
    QVERIFY(notRecalled.wait(30000));
    QCOMPARE(recalled.count(), 0);

    // No file anywhere in the home holds the password.
    QDirIterator files(m_home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    // QDir::Hidden makes the walk enter dot directories and list dot files, which it would
    // otherwise pass over.
    while (files.hasNext()) {
        QFile file(files.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // On failure the message names the file and leaves its content out.
        QVERIFY2(!file.readAll().contains(Password.toUtf8()), qPrintable(file.fileName()));
    }
}

QTEST_GUILESS_MAIN(CredentialStoreTest)
#include "CredentialStoreTest.moc"
