// SPDX-License-Identifier: GPL-3.0-or-later
#include "StropheLoop.h"

#include <QHash>

#include <mutex>

#include <poll.h>
#include <signal.h>

namespace tumbo {

namespace {

// The library reads 4 KiB a turn and TLS holds at most one record of 16 KiB beyond the socket:
// after bytes arrived, these turns take all of it.
constexpr int DrainTurns = 5;
constexpr int ClockIntervalMs = 20;

// The library tells its socket and certificate failures with only the connection, so each
// connection's loop is found here. Used from the thread of the event loop only.
QHash<xmpp_conn_t*, StropheLoop*>& loops()
{
    static QHash<xmpp_conn_t*, StropheLoop*> byConnection;
    return byConnection;
}

} // namespace

void StropheLoop::initialiseLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // The library writes to its sockets without asking the system not to signal.
        signal(SIGPIPE, SIG_IGN);
        xmpp_initialize();
    });
}

StropheLoop::StropheLoop(xmpp_ctx_t* context, xmpp_conn_t* connection, QObject* parent)
    : QObject(parent), m_context(context), m_connection(connection)
{
    loops().insert(connection, this);
    xmpp_conn_set_sockopt_callback(connection, &StropheLoop::onSocket);
    xmpp_conn_set_certfail_handler(connection, &StropheLoop::onCertificateFailure);
    m_clock.setInterval(ClockIntervalMs);
    connect(&m_clock, &QTimer::timeout, this, &StropheLoop::run);
    m_drain.setSingleShot(true);
    m_drain.setInterval(0);
    connect(&m_drain, &QTimer::timeout, this, &StropheLoop::run);
}

StropheLoop::~StropheLoop()
{
    unwatch();
    loops().remove(m_connection);
}

StropheLoop* StropheLoop::of(xmpp_conn_t* connection)
{
    return loops().value(connection, nullptr);
}

int StropheLoop::onSocket(xmpp_conn_t* connection, void* socket)
{
    if (StropheLoop* loop = of(connection))
        loop->watch(*static_cast<int*>(socket));
    // Keep-alive probes of the system find a silently dead connection without waking us.
    return xmpp_sockopt_cb_keepalive(connection, socket);
}

int StropheLoop::onCertificateFailure(const xmpp_tlscert_t* certificate, const char*)
{
    if (StropheLoop* loop = of(xmpp_tlscert_get_conn(certificate)))
        emit loop->certificateRejected();
    return 0; // never accepted
}

void StropheLoop::watch(int descriptor)
{
    unwatch();
    m_descriptor = descriptor;
    m_reader = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
    m_writer = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Write);
    connect(m_reader.get(), &QSocketNotifier::activated, this, &StropheLoop::run);
    connect(m_writer.get(), &QSocketNotifier::activated, this, &StropheLoop::run);
    // Until the connection is made, the socket becoming writable says it is.
    m_writer->setEnabled(true);
}

void StropheLoop::unwatch()
{
    // The library closes its socket inside a run: the notifiers go before the event loop looks at
    // the number again. One may be running its own signal now, so it is deleted later.
    for (auto* notifier : {&m_reader, &m_writer}) {
        if (*notifier) {
            (*notifier)->setEnabled(false);
            (*notifier).release()->deleteLater();
        }
    }
    m_descriptor = -1;
    m_drain.stop();
    m_drainTurns = 0;
}

void StropheLoop::setClocked(bool clocked)
{
    m_clocked = clocked;
    if (clocked)
        m_clock.start();
    else
        m_clock.stop();
}

void StropheLoop::flush()
{
    if (m_running)
        return; // the run in progress looks at the queue when it ends
    if (m_writer && xmpp_conn_send_queue_len(m_connection) > 0)
        m_writer->setEnabled(true);
}

bool StropheLoop::socketReadable() const
{
    if (m_descriptor < 0)
        return false;
    pollfd watched{m_descriptor, POLLIN, 0};
    return poll(&watched, 1, 0) > 0 && (watched.revents & POLLIN);
}

void StropheLoop::run()
{
    if (m_running)
        return;
    const bool readable = socketReadable();
    m_running = true;
    ++m_wakeUps;
    xmpp_run_once(m_context, 0);
    m_running = false;
    updateWatches(readable);
}

void StropheLoop::updateWatches(bool socketWasReadable)
{
    if (xmpp_conn_is_disconnected(m_connection)) {
        unwatch();
        return;
    }
    if (m_writer)
        m_writer->setEnabled(xmpp_conn_is_connecting(m_connection) ||
                             xmpp_conn_send_queue_len(m_connection) > 0);
    if (socketWasReadable)
        m_drainTurns = DrainTurns;
    else if (m_drainTurns > 0)
        --m_drainTurns;
    if (m_drainTurns > 0 && m_descriptor >= 0)
        m_drain.start();
}

} // namespace tumbo
