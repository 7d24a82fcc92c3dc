#pragma once

#include <cstddef>
#include <string>

namespace tumbo {

// The first count characters of a UTF-8 text, never splitting a character.
std::string cutToCharacters(const std::string& text, std::size_t count);

} // namespace tumbo
