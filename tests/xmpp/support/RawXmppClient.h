// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "StropheHandles.h"
#include "StropheLog.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace tumbo {
class StropheLoop;
}

namespace tumbo::test {

// A client of the tests' own that sends whatever stanza text it is given through a real
// server: the other side a link must not trust.
class RawXmppClient
{
public:
    RawXmppClient(const QString& address, const QString& password, const QString& host,
                  quint16 port, const QString& authorityFile);
    ~RawXmppClient();

    // Waits until signed in; false when it was not within the time.
    bool waitUntilConnected();
    void send(const QByteArray& stanzaText);

private:
    static void onConnection(xmpp_conn_t*, xmpp_conn_event_t event, int, xmpp_stream_error_t*,
                             void* self);

    StropheLog m_log;
    StropheContext m_context;
    StropheConnection m_connection;
    std::unique_ptr<StropheLoop> m_loop;
    bool m_connected = false;
};

} // namespace tumbo::test
