// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextEncoding.h"

#include <cstdint>
#include <cstring>

namespace tumbo {

namespace {

// 0x80-0x9F of Windows-1252. The five bytes it leaves undefined stay the C1 controls of the
// same value, as Windows itself decodes them; a name holding one is refused like any other
// name with a control character in it.
constexpr char16_t Windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void appendUtf8(std::string& out, char16_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

} // namespace

bool isValidUtf8(std::string_view text)
{
    Utf8Check check;
    check.feed(text);
    return check.valid();
}

void Utf8Check::feed(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size && !m_broken) {
        if (m_needed > 0) {
            if (bytes[i] < m_low || bytes[i] > m_high) {
                m_broken = true;
                return;
            }
            --m_needed;
            m_low = 0x80;
            m_high = 0xBF;
            ++i;
            continue;
        }
        // Most lines are ASCII: take them eight bytes at a time.
        std::uint64_t eight = 0;
        if (size - i >= sizeof eight) {
            std::memcpy(&eight, bytes + i, sizeof eight);
            if ((eight & 0x8080808080808080u) == 0) {
                i += sizeof eight;
                continue;
            }
        }
        const unsigned char lead = bytes[i++];
        if (lead < 0x80)
            continue;
        // The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
        if (lead >= 0xC2 && lead <= 0xDF) {
            m_needed = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            m_needed = 2;
            if (lead == 0xE0)
                m_low = 0xA0;
            else if (lead == 0xED)
                m_high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            m_needed = 3;
            if (lead == 0xF0)
                m_low = 0x90;
            else if (lead == 0xF4)
                m_high = 0x8F;
        } else {
            m_broken = true;
        }
    }
}

std::string windows1252ToUtf8(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 && byte < 0xA0)
            appendUtf8(text, Windows1252High[byte - 0x80]);
        else
            appendUtf8(text, byte); // ASCII and Latin-1 share their code points
    }
    return text;
}

std::string legacyLineToUtf8(std::string_view line)
{
    if (isValidUtf8(line))
        return std::string(line);
    return windows1252ToUtf8(line);
}

} // namespace tumbo
