// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tumbo {

struct LocalDateTime
{
    int year = 0;
    int month = 0; // 1..12
    int day = 0;   // 1..31
    int hour = 0;  // 0..23
    int minute = 0;
};

// The user's regional separators, one character each.
struct DateTimeSeparators
{
    char date = '/';
    char time = ':';
};

class Clock
{
public:
    virtual ~Clock() = default;
    virtual LocalDateTime now() const = 0;
    virtual DateTimeSeparators separators() const = 0;
};

// The local time and the separators of the user's locale (LC_TIME).
class SystemClock : public Clock
{
public:
    LocalDateTime now() const override;
    DateTimeSeparators separators() const override;
};

// The first character of a strftime-style format that separates two fields,
// such as '.' in "%d.%m.%Y"; fallback when there is none.
char separatorInFormat(const char* format, char fallback);

} // namespace tumbo
