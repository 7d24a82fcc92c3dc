// SPDX-License-Identifier: GPL-3.0-or-later
#include "RosterFile.h"

#include "FileReplacement.h"
#include "GameState.h"
#include "PlayerFiles.h"
#include "TextCut.h"
#include "TextFile.h"

namespace tumbo {

// Turns the roster of player names into file text and back, one name a line. Reading sends the
// lines into a sink that either keeps them or only counts them; writing formats the whole text
// first and hands it to replaceFileWhole. Names are cut to PlayerNameLength characters in both
// directions.
std::vector<std::string> parseRoster(std::string_view content)
{
    LineList names;
    LineSplitter splitter(names, PlayerNameLength);
    splitter.feed(content);
    splitter.finish();
    return std::move(names.lines);
}

std::string formatRoster(const std::vector<std::string>& names)
{
    std::string content;
    // The reader drops a byte order mark at the start of the file; a first name that begins
    // with one (U+FEFF) keeps it behind a mark of the file's own.
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (!names.empty() && names.front().starts_with(ByteOrderMark))
        content += ByteOrderMark;
    for (const std::string& name : names)
        content += cutToCharacters(name, PlayerNameLength) + "\r\n";
    return content;
}

Result<std::vector<std::string>> readRoster(const std::string& fileName)
{
    LineList names;
    const Result<bool> read = readLinesIfPresent(fileName, names, PlayerNameLength);
    // Only a failure needs handling: a missing file hands on no lines, and the empty list is the
    // right answer.
    if (!read.ok())
        return Status::failure(read.error());
    return std::move(names.lines);
}

Result<std::size_t> countRosterLines(const std::string& fileName)
{
    struct Count : LineSink
    {
        void line(std::string_view) override { ++lines; }
        std::size_t lines = 0;
    } count;
    // Asks for 0 characters of each line, since the sink ignores the text and counts the calls.
    const Result<bool> read = readLinesIfPresent(fileName, count, 0);
    if (!read.ok())
        return Status::failure(read.error());
    return count.lines;
}

Status writeRoster(const std::vector<std::string>& names, const std::string& fileName)
{
    return replaceFileWhole(fileName, formatRoster(names));
}

void removeRosterLeftovers(const std::string& fileName)
{
    removeReplacementLeftovers(fileName);
}

bool isOfferableName(const std::string& name)
{
    // The kind of failure is dropped; the caller learns only yes or no.
    return checkPlayerFileName(name).ok();
}

} // namespace tumbo
