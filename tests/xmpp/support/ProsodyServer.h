// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TestAuthority.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace tumbo::test {

// Debian's prosody with a throw-away configuration, certificates, accounts and data in a
// temporary folder, listening on loopback only. Stopped when destroyed, so a failed test leaves
// no server behind.
class ProsodyServer
{
public:
    struct Setup
    {
        QString domain;     // the accounts' domain: a name, or a loopback address to federate
        QString roomDomain; // the group rooms' service
        QString clientAddress = QStringLiteral("127.0.0.1");
        // Empty: the server talks to no other server. Else it federates, listening for other
        // servers on these addresses (its domain and room service, given as loopback addresses,
        // so that no name needs looking up).
        QStringList federationAddresses;
        // The other servers' domains and room services it reaches. Their addresses are their
        // names, but the server still asks for a direct-TLS service record by name first: these
        // are answered at once as having none.
        QStringList peers;
        // The names its certificate is for; empty: its domain and room service.
        QStringList certificateNames;

        // A server of its own: clients on 127.0.0.1, no other server.
        static Setup alone(const QString& domain, const QString& roomDomain)
        {
            Setup setup;
            setup.domain = domain;
            setup.roomDomain = roomDomain;
            return setup;
        }
    };

    // The server's certificate is issued by issuer; it trusts the servers trusted issued.
    ProsodyServer(const Setup& setup, const TestAuthority& issuer, const TestAuthority& trusted);
    ~ProsodyServer();
    ProsodyServer(const ProsodyServer&) = delete;
    ProsodyServer& operator=(const ProsodyServer&) = delete;

    // Starts it and waits until its client port answers; false with error() when it did not.
    bool start();
    // Stops it and waits until it is gone; its accounts and rooms stay for the next start.
    void stop();
    bool isRunning() const;
    bool addAccount(const QString& user, const QString& password);

    QString error() const { return m_error; }
    const Setup& setup() const { return m_setup; }
    quint16 clientPort() const { return m_clientPort; }
    // The server's own log, to explain a failure.
    QString log() const;

private:
    bool prepare();
    bool writeConfiguration();
    bool runProsodyctl(const QStringList& arguments);
    bool waitUntilAnswering();

    Setup m_setup;
    const TestAuthority& m_issuer;
    const TestAuthority& m_trusted;
    QTemporaryDir m_folder;
    QString m_configuration;
    TestAuthority::Issued m_certificate;
    quint16 m_clientPort = 0;
    qsizetype m_logStart = 0; // where this start's lines begin in the log
    std::unique_ptr<QProcess> m_process;
    QString m_error;
};

} // namespace tumbo::test
