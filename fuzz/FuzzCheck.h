// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace tumbo::fuzz {

// A broken rule must stop the run with the input saved, as a crash would: libFuzzer keeps the
// input of any abort.
inline void require(bool holds, const char* rule)
{
    if (holds)
        return;
    std::fprintf(stderr, "Broken: %s\n", rule);
    std::abort();
}

inline bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Characters of a UTF-8 text as the name rules count them: every byte that starts one.
inline std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    for (char c : text)
        count += isContinuationByte(c) ? 0 : 1;
    return count;
}

// The characters of a text, as the engine counts positions: a character starts at every byte
// that is no continuation byte, and at the first byte whatever it is.
inline std::vector<std::string_view> characters(std::string_view text)
{
    std::vector<std::string_view> result;
    std::size_t start = 0;
    for (std::size_t i = 1; i <= text.size(); ++i) {
        if (i == text.size() || !isContinuationByte(text[i])) {
            result.push_back(text.substr(start, i - start));
            start = i;
        }
    }
    return result;
}

// Characters first to first + count - 1 of a text, as far as it has them.
inline std::string joinCharacters(const std::vector<std::string_view>& all, std::size_t first,
                                  std::size_t count)
{
    std::string text;
    for (std::size_t i = first; i < first + count && i < all.size(); ++i)
        text += all[i];
    return text;
}

inline bool holdsLineEnding(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace tumbo::fuzz
