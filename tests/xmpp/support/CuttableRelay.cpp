// SPDX-License-Identifier: GPL-3.0-or-later
#include "CuttableRelay.h"

#include <QList>
#include <QTcpServer>
#include <QTcpSocket>

namespace tumbo::test {

// The relay itself, living on the relay's thread.
class RelayWorker : public QObject
{
public:
    RelayWorker(const QHostAddress& server, quint16 serverPort)
        : m_server(server), m_serverPort(serverPort)
    {
    }

    // Must run on the relay's thread, since the listener is made there as the worker's child. Port
    // 0 lets the system choose a free one.
    quint16 listen()
    {
        m_listener = new QTcpServer(this);
        connect(m_listener, &QTcpServer::newConnection, this, &RelayWorker::relayNext);
        return m_listener->listen(QHostAddress::LocalHost, 0) ? m_listener->serverPort() : 0;
    }

    void cutAll()
    {
        for (QTcpSocket* socket : std::as_const(m_sockets)) {
            // abort() closes at once and drops unsent data. Deletion waits for the event loop, so
            // a partner told of the disconnect here is still a valid object.
            socket->abort();
            socket->deleteLater();
        }
        m_sockets.clear();
    }

private:
    void relayNext()
    {
        // One newConnection signal can stand for several waiting clients, so all are taken.
        while (QTcpSocket* client = m_listener->nextPendingConnection()) {
            auto* upstream = new QTcpSocket(this);
            client->setParent(this);
            m_sockets << client << upstream;
            const auto pass = [](QTcpSocket* from, QTcpSocket* to) {
                connect(from, &QTcpSocket::readyRead, to,
                        [from, to] { to->write(from->readAll()); });
                connect(from, &QTcpSocket::disconnected, to, &QTcpSocket::disconnectFromHost);
            };
            pass(client, upstream);
            pass(upstream, client);
            // Returns before the connection is up; Qt buffers what the client sends in the
            // meantime.
            upstream->connectToHost(m_server, m_serverPort);
        }
    }

    QHostAddress m_server;
    quint16 m_serverPort;
    QTcpServer* m_listener = nullptr;
    QList<QTcpSocket*> m_sockets;
};

CuttableRelay::CuttableRelay(const QHostAddress& server, quint16 serverPort)
    : m_worker(new RelayWorker(server, serverPort))
{
    m_worker->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
    // Blocks until the worker has listened, so port() is settled when the constructor returns.
    QMetaObject::invokeMethod(
        m_worker, [this] { return m_worker->listen(); }, Qt::BlockingQueuedConnection, &m_port);
}

CuttableRelay::~CuttableRelay()
{
    // Needs the worker's event loop to answer, so it must come before quit().
    cutAll();
    m_thread.quit();
    m_thread.wait();
}

// Returns once the sockets are cut. Called from the relay's own thread it would deadlock.
void CuttableRelay::cutAll()
{
    QMetaObject::invokeMethod(
        m_worker, [this] { m_worker->cutAll(); }, Qt::BlockingQueuedConnection);
}

} // namespace tumbo::test
