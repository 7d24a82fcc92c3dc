// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tumbo {

// Well-formed UTF-8 only: no overlong forms, no surrogates, nothing past U+10FFFF.
bool isValidUtf8(std::string_view text);

// A line of a roster or history file as UTF-8. Files made by the Windows versions of the game
// hold Windows-1252, so a line that is not valid UTF-8 is read as that code page.
std::string legacyLineToUtf8(std::string_view line);

} // namespace tumbo
