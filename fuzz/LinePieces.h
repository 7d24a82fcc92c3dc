// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LineSplitter.h"

#include <cstddef>
#include <string_view>

namespace tumbo::fuzz {

// The content fed to sink line by line, as the game reads a file: in blocks that may end
// anywhere, in a line end of two bytes, in a character, in a byte order mark. Each block is as
// long as its own first byte says.
inline void splitInPieces(std::string_view content, tumbo::LineSink& sink, std::size_t head)
{
    tumbo::LineSplitter splitter(sink, head);
    for (std::size_t at = 0; at < content.size();) {
        const std::size_t length = 1 + static_cast<unsigned char>(content[at]) % 23;
        splitter.feed(content.substr(at, length));
        at += length;
    }
    splitter.finish();
}

} // namespace tumbo::fuzz
