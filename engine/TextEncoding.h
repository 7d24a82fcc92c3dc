// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tumbo {

// Well-formed UTF-8 only: no overlong forms, no surrogates, nothing past U+10FFFF.
bool isValidUtf8(std::string_view text);

// Whether bytes fed in pieces of any size are, taken together, what isValidUtf8 accepts; a
// character may be split between pieces.
class Utf8Check
{
public:
    void feed(std::string_view bytes);
    bool valid() const { return !m_broken && m_needed == 0; }

private:
    bool m_broken = false;
    unsigned char m_needed = 0; // continuation bytes of the current character still to come
    unsigned char m_low = 0x80; // the range of the next of them
    unsigned char m_high = 0xBF;
};

// Every byte as the Windows-1252 character it stands for, in UTF-8.
std::string windows1252ToUtf8(std::string_view bytes);

// A line of a roster or history file as UTF-8. Files made by the Windows versions of the game
// hold Windows-1252, so a line that is not valid UTF-8 is read as that code page.
std::string legacyLineToUtf8(std::string_view line);

} // namespace tumbo
