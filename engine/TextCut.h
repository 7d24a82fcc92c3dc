// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tumbo {

// Up to count characters of a UTF-8 text from character number first (counted from 0),
// never splitting a character; empty when the text has fewer than first + 1 characters.
std::string_view charactersAt(std::string_view text, std::size_t first, std::size_t count);

// The first count characters of a UTF-8 text, never splitting a character.
std::string cutToCharacters(const std::string& text, std::size_t count);

} // namespace tumbo
