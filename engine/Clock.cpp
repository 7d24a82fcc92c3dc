// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clock.h"

#include <cctype>
#include <ctime>
#include <langinfo.h>
#include <locale.h>

namespace tumbo {

LocalDateTime SystemClock::now() const
{
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

DateTimeSeparators SystemClock::separators() const
{
    DateTimeSeparators result;
    // A locale object of our own, so the process-wide locale is left alone.
    locale_t locale = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr))
        return result;
    result.date = separatorInFormat(nl_langinfo_l(D_FMT, locale), '/');
    result.time = separatorInFormat(nl_langinfo_l(T_FMT, locale), ':');
    freelocale(locale);
    return result;
}

char separatorInFormat(const char* format, char fallback)
{
    if (format == nullptr)
        return fallback;
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p == '%') {
            if (p[1] == '\0')
                break;
            ++p;
            // Skip the flags and modifiers of glibc's conversions (%-d, %Ey, %Od).
            while (*p == '-' || *p == '_' || *p == '0' || *p == '^' || *p == '#' || *p == 'E' ||
                   *p == 'O')
                ++p;
            if (*p == '\0')
                break;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c < 0x80 && !std::isalnum(c) && !std::isspace(c))
            return *p;
    }
    return fallback;
}

} // namespace tumbo
