// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <strophe.h>

namespace tumbo {

// The client library's log, kept from ever carrying a secret: what it sends and receives (the
// authentication exchange among it) is logged at its debug level with the raw text, which is
// dropped here; only warnings and errors without stanza text reach the program's log. A few of
// its lines are read as events the library reports no other way.
class StropheLog
{
public:
    StropheLog();

    const xmpp_log_t* handler() const { return &m_handler; }

    // Since the last clear(): the server refused the password.
    bool authenticationFailed() const { return m_authenticationFailed; }
    // Since the last clear(): the server took up the previous session again.
    bool sessionResumed() const { return m_sessionResumed; }
    // Since the last clear(): the server's certificate did not pass the checks.
    bool certificateRejected() const { return m_certificateRejected; }
    void clear();

    // Whether a line of the library may reach the program's log as it is.
    static bool mayForward(xmpp_log_level_t level, const char* area, const char* message);

private:
    static void onLine(void* self, xmpp_log_level_t level, const char* area, const char* message);

    xmpp_log_t m_handler;
    bool m_authenticationFailed = false;
    bool m_sessionResumed = false;
    bool m_certificateRejected = false;
};

} // namespace tumbo
