// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextCut.h"

#include <cstdint>
#include <cstring>

namespace tumbo {

namespace {

// The start of the character index characters after the one at byte from, or the text's size
// when it ends first. A stray continuation byte belongs to the character before it.
std::size_t characterStart(std::string_view text, std::size_t from, std::size_t index)
{
    std::size_t i = from;
    for (; index > 0 && i < text.size(); --index) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            ++i;
    }
    return i < text.size() ? i : text.size();
}

} // namespace

std::string_view charactersAt(std::string_view text, std::size_t first, std::size_t count)
{
    // Where every byte up to the wanted slice's end is ASCII, bytes are characters. The fields
    // of millions of history lines are read this way, eight bytes at a time.
    const std::size_t asciiEnd = first + count < text.size() ? first + count : text.size();
    std::uint64_t high = 0;
    std::size_t i = 0;
    for (; asciiEnd - i >= sizeof high; i += sizeof high) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, text.data() + i, sizeof eight);
        high |= eight;
    }
    for (; i < asciiEnd; ++i)
        high |= static_cast<unsigned char>(text[i]);
    const bool strayFollows =
        asciiEnd < text.size() && (static_cast<unsigned char>(text[asciiEnd]) & 0xC0) == 0x80;
    if ((high & 0x8080808080808080u) == 0 && !strayFollows) {
        const std::size_t begin = first < asciiEnd ? first : asciiEnd;
        return text.substr(begin, asciiEnd - begin);
    }

    const std::size_t begin = characterStart(text, 0, first);
    const std::size_t end = characterStart(text, begin, count);
    return text.substr(begin, end - begin);
}

std::string cutToCharacters(const std::string& text, std::size_t count)
{
    return std::string(charactersAt(text, 0, count));
}

} // namespace tumbo
