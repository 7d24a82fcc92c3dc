// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <strophe.h>

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <memory>

namespace tumbo {

// Drives one connection of the client library from Qt's event loop: its socket is watched for
// reading always and for writing while something waits to be sent. A short timer runs only while
// the library keeps its own clocks (connecting, signing in, closing) and for a few turns after
// bytes arrived, to take what TLS already decrypted and holds beyond the library's read (the
// socket no longer shows it). Connected and idle, nothing wakes.
class StropheLoop : public QObject
{
    Q_OBJECT

public:
    // Once per process, before the first context: the library, and writes to a socket the other
    // side closed failing as errors rather than ending the program.
    static void initialiseLibrary();

    StropheLoop(xmpp_ctx_t* context, xmpp_conn_t* connection, QObject* parent = nullptr);
    ~StropheLoop() override;

    // While true, the library's own clocks are served by the short timer.
    void setClocked(bool clocked);
    // Something was queued to send: it goes as soon as the socket takes it.
    void flush();
    // How often the library was run since the loop was made: what an idle connection costs.
    int wakeUps() const { return m_wakeUps; }

signals:
    // The server's certificate did not pass the checks; the connection is refused.
    void certificateRejected();

private:
    static int onSocket(xmpp_conn_t* connection, void* socket);
    static int onCertificateFailure(const xmpp_tlscert_t* certificate, const char* error);
    static StropheLoop* of(xmpp_conn_t* connection);

    void watch(int descriptor);
    void unwatch();
    void run();
    void updateWatches(bool socketWasReadable);
    bool socketReadable() const;

    xmpp_ctx_t* m_context;
    xmpp_conn_t* m_connection;
    int m_descriptor = -1;
    std::unique_ptr<QSocketNotifier> m_reader;
    std::unique_ptr<QSocketNotifier> m_writer;
    QTimer m_clock;
    QTimer m_drain;
    int m_drainTurns = 0;
    bool m_clocked = false;
    bool m_running = false;
    int m_wakeUps = 0;
};

} // namespace tumbo
