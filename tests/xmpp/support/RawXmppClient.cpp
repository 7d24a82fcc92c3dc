// SPDX-License-Identifier: GPL-3.0-or-later
#include "RawXmppClient.h"

#include "LinkWaits.h"
#include "StropheLoop.h"

namespace tumbo::test {

// Signs in with libstrophe directly and sends stanza text as given, without building or checking
// it. The library is initialised before its context is made, and the connection insists on TLS
// checked against the given authority. Connecting goes on in the event loop and reports to
// onConnection, so waitUntilConnected() must succeed before send() is used.
RawXmppClient::RawXmppClient(const QString& address, const QString& password, const QString& host,
                             quint16 port, const QString& authorityFile)
    : m_context((StropheLoop::initialiseLibrary(), xmpp_ctx_new(nullptr, m_log.handler()))),
      m_connection(xmpp_conn_new(m_context.get()))
{
    m_loop = std::make_unique<StropheLoop>(m_context.get(), m_connection.get());
    xmpp_conn_set_flags(m_connection.get(), XMPP_CONN_FLAG_MANDATORY_TLS);
    xmpp_conn_set_jid(m_connection.get(), (address + QStringLiteral("/raw")).toUtf8().constData());
    xmpp_conn_set_pass(m_connection.get(), password.toUtf8().constData());
    xmpp_conn_set_cafile(m_connection.get(), authorityFile.toLocal8Bit().constData());
    m_loop->setClocked(true);
    xmpp_connect_client(m_connection.get(), host.toUtf8().constData(), port,
                        &RawXmppClient::onConnection, this);
}

RawXmppClient::~RawXmppClient()
{
    // The loop was given plain pointers to the context and the connection, so it goes first.
    m_loop.reset();
    m_connection.reset();
}

void RawXmppClient::onConnection(xmpp_conn_t*, xmpp_conn_event_t event, int, xmpp_stream_error_t*,
                                 void* self)
{
    auto* client = static_cast<RawXmppClient*>(self);
    // Any event but a successful connect clears the flag, so a lost connection no longer counts as
    // connected.
    client->m_connected = event == XMPP_CONN_CONNECT;
    if (client->m_connected)
        client->m_loop->setClocked(false);
}

bool RawXmppClient::waitUntilConnected()
{
    return QTest::qWaitFor([this] { return m_connected; }, LinkTimeoutMs);
}

void RawXmppClient::send(const QByteArray& stanzaText)
{
    xmpp_send_raw(m_connection.get(), stanzaText.constData(), std::size_t(stanzaText.size()));
    m_loop->flush();
}

} // namespace tumbo::test
