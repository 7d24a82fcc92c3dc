// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineSplitter.h"

#include "TextCut.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace tumbo {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t MaxUtf8Bytes = 4; // of one character

struct LineEnd
{
    const char* at; // the CR or LF, or the end of the bytes
    bool ascii;     // nothing but ASCII before it
};

// A high bit in each byte of `word` that is zero; exact for the lowest such byte, which is all
// that is asked of it.
constexpr std::uint64_t zeroBytes(std::uint64_t word)
{
    return (word - 0x0101010101010101u) & ~word & 0x8080808080808080u;
}

// The next CR or LF, eight bytes at a time: the readers go through gigabytes of short lines.
LineEnd findLineEnd(const char* from, const char* end)
{
    constexpr std::uint64_t Lf = 0x0A0A0A0A0A0A0A0Au;
    constexpr std::uint64_t Cr = 0x0D0D0D0D0D0D0D0Du;
    std::uint64_t seen = 0;
    const char* p = from;
    for (; end - p >= 8; p += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, sizeof word);
        if constexpr (std::endian::native == std::endian::big)
            word = __builtin_bswap64(word);
        const std::uint64_t ends = zeroBytes(word ^ Lf) | zeroBytes(word ^ Cr);
        if (ends != 0) {
            const int before = std::countr_zero(ends) / 8;
            if (before > 0)
                seen |= word & (~std::uint64_t{0} >> (64 - 8 * before));
            return {p + before, (seen & 0x8080808080808080u) == 0};
        }
        seen |= word;
    }
    unsigned char high = (seen & 0x8080808080808080u) != 0 ? 0x80 : 0;
    for (; p < end && *p != '\n' && *p != '\r'; ++p)
        high |= static_cast<unsigned char>(*p);
    return {p, (high & 0x80) == 0};
}

} // namespace

LineSplitter::LineSplitter(LineSink& sink, std::size_t headCharacters)
    : m_sink(sink), m_headCharacters(headCharacters),
      m_headBytes(headCharacters > WholeLines / MaxUtf8Bytes ? WholeLines
                                                             : headCharacters * MaxUtf8Bytes)
{
}

void LineSplitter::feed(std::string_view bytes)
{
    if (!m_startKnown) {
        const std::size_t taken = std::min(ByteOrderMark.size() - m_start.size(), bytes.size());
        m_start.append(bytes.substr(0, taken));
        bytes.remove_prefix(taken);
        if (m_start.size() < ByteOrderMark.size())
            return;
        m_startKnown = true;
        // A byte order mark is an editor's, not part of the first line.
        if (m_start != ByteOrderMark)
            split(m_start);
    }
    split(bytes);
}

void LineSplitter::finish()
{
    if (!m_startKnown) {
        m_startKnown = true;
        split(m_start);
    }
    if (m_lineBytes > 0)
        endContinuedLine();
}

void LineSplitter::split(std::string_view bytes)
{
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    if (m_afterCr && p < end) {
        m_afterCr = false;
        if (*p == '\n')
            ++p;
    }
    while (p < end) {
        const LineEnd found = findLineEnd(p, end);
        const std::string_view line(p, static_cast<std::size_t>(found.at - p));
        if (found.at == end) {
            continueLine(line);
            return;
        }
        if (m_lineBytes == 0) {
            lineInOnePiece(line, found.ascii);
        } else {
            continueLine(line);
            endContinuedLine();
        }
        p = found.at + 1;
        if (*found.at == '\r') {
            if (p == end)
                m_afterCr = true;
            else if (*p == '\n')
                ++p;
        }
    }
}

void LineSplitter::lineInOnePiece(std::string_view line, bool ascii)
{
    if (ascii) {
        m_sink.line(line.substr(0, std::min(line.size(), m_headCharacters)));
        return;
    }
    handOn(line, isValidUtf8(line));
}

void LineSplitter::continueLine(std::string_view bytes)
{
    m_lineBytes += bytes.size();
    m_check.feed(bytes);
    if (m_head.size() < m_headBytes)
        m_head.append(bytes.substr(0, std::min(bytes.size(), m_headBytes - m_head.size())));
}

void LineSplitter::endContinuedLine()
{
    handOn(m_head, m_check.valid());
    m_lineBytes = 0;
    m_head.clear();
    m_check = Utf8Check();
}

// The head holds at least headCharacters characters of the line, or all of it.
void LineSplitter::handOn(std::string_view head, bool utf8)
{
    if (utf8) {
        m_sink.line(charactersAt(head, 0, m_headCharacters));
        return;
    }
    // Every byte is one character of the code page.
    m_converted = windows1252ToUtf8(head.substr(0, std::min(head.size(), m_headCharacters)));
    m_sink.line(m_converted);
}

} // namespace tumbo
