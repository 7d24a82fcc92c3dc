// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHostAddress>
#include <QThread>

namespace tumbo::test {

class RelayWorker;

// Passes a real server's connections on from a loopback port of its own, and cuts them all on
// demand: a network that fails while the server goes on. It relays on a thread of its own,
// since the client library waits for its TLS handshake without returning to the event loop.
class CuttableRelay
{
public:
    CuttableRelay(const QHostAddress& server, quint16 serverPort);
    ~CuttableRelay();
    CuttableRelay(const CuttableRelay&) = delete;
    CuttableRelay& operator=(const CuttableRelay&) = delete;

    // 0 when it could not listen.
    quint16 port() const { return m_port; }
    // Drops every connection passed on so far, both ways at once; new ones pass again.
    void cutAll();

private:
    QThread m_thread;
    RelayWorker* m_worker;
    quint16 m_port = 0;
};

} // namespace tumbo::test
