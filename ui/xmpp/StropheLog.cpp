// SPDX-License-Identifier: GPL-3.0-or-later
#include "StropheLog.h"

#include <QLoggingCategory>

#include <cstring>

namespace tumbo {

namespace {
Q_LOGGING_CATEGORY(stropheCategory, "tumbo.xmpp")

bool startsWith(const char* text, const char* prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

bool endsWith(const char* text, const char* suffix)
{
    const std::size_t length = std::strlen(text);
    const std::size_t suffixLength = std::strlen(suffix);
    return length >= suffixLength && std::strcmp(text + length - suffixLength, suffix) == 0;
}
} // namespace

StropheLog::StropheLog() : m_handler{&StropheLog::onLine, this} {}

void StropheLog::clear()
{
    m_authenticationFailed = false;
    m_sessionResumed = false;
    m_certificateRejected = false;
}

bool StropheLog::mayForward(xmpp_log_level_t level, const char* area, const char* message)
{
    if (level != XMPP_LEVEL_WARN && level != XMPP_LEVEL_ERROR)
        return false;
    // The authentication's own lines, and any line quoting what went over the wire.
    if (std::strcmp(area, "auth") == 0 || std::strcmp(area, "sasl") == 0 ||
        std::strcmp(area, "scram") == 0 || std::strcmp(area, "conn") == 0)
        return false;
    return std::strchr(message, '<') == nullptr;
}

void StropheLog::onLine(void* self, xmpp_log_level_t level, const char* area, const char* message)
{
    if (!area || !message)
        return;
    auto* log = static_cast<StropheLog*>(self);
    if (std::strcmp(area, "auth") == 0 && startsWith(message, "SASL ") &&
        endsWith(message, " auth failed"))
        log->m_authenticationFailed = true;
    else if (std::strcmp(area, "auth") == 0 && startsWith(message, "Cannot authenticate"))
        log->m_authenticationFailed = true;
    else if (std::strcmp(area, "tls") == 0 &&
             startsWith(message, "Certificate verification FAILED"))
        log->m_certificateRejected = true;
    else if (std::strcmp(message, "Session resumed successfully.") == 0)
        log->m_sessionResumed = true;
    if (mayForward(level, area, message))
        qCWarning(stropheCategory, "%s: %s", area, message);
}

} // namespace tumbo
