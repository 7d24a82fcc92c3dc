// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TextEncoding.h"

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace tumbo {

// Takes the lines of a file one at a time, oldest first.
class LineSink
{
public:
    // The line, or as much of its start as was asked for, in UTF-8; valid during the call only.
    virtual void line(std::string_view text) = 0;

protected:
    ~LineSink() = default;
};

// Keeps every line it takes.
struct LineList : LineSink
{
    void line(std::string_view text) override { lines.emplace_back(text); }
    std::vector<std::string> lines;
};

inline constexpr std::size_t WholeLines = std::numeric_limits<std::size_t>::max();

// Cuts bytes fed in pieces of any size into the lines splitLines makes of them all at once: lines
// end at CR LF, LF or CR, a last line without an end still counts, a byte order mark at the very
// start is dropped, and a line comes out in UTF-8, read as Windows-1252 unless the whole of it is
// UTF-8. Only the first headCharacters characters of each line are kept, so that the memory a
// file takes stays the same however many lines it holds and however long they are.
class LineSplitter
{
public:
    explicit LineSplitter(LineSink& sink, std::size_t headCharacters = WholeLines);

    void feed(std::string_view bytes);
    // The bytes have ended: hands on a last line that has no end.
    void finish();

private:
    void split(std::string_view bytes);
    void lineInOnePiece(std::string_view line, bool ascii);
    void continueLine(std::string_view bytes);
    void endContinuedLine();
    void handOn(std::string_view head, bool utf8);

    LineSink& m_sink;
    std::size_t m_headCharacters;
    std::size_t m_headBytes; // what headCharacters take at most
    // The first bytes of all, until they are known to be no byte order mark.
    std::string m_start;
    bool m_startKnown = false;
    // A CR ended the last piece: an LF first in the next one belongs to it.
    bool m_afterCr = false;
    // A line begun in an earlier piece: its bytes so far, its kept start and its check.
    std::size_t m_lineBytes = 0;
    std::string m_head;
    Utf8Check m_check;
    std::string m_converted;
};

} // namespace tumbo
