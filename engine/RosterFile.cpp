// SPDX-License-Identifier: GPL-3.0-or-later
#include "RosterFile.h"

#include "FileReplacement.h"
#include "GameState.h"
#include "HistoryRecord.h"
#include "PlayerFiles.h"
#include "TextCut.h"
#include "TextFile.h"

namespace tumbo {

std::vector<std::string> parseRoster(std::string_view content)
{
    std::vector<std::string> names = splitLines(content);
    for (std::string& name : names)
        name = cutToCharacters(name, PlayerNameLength);
    return names;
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
    const Result<std::optional<std::string>> file = readFileIfPresent(fileName);
    if (!file.ok())
        return Status::failure(file.error());
    if (!file.value())
        return std::vector<std::string>();
    return parseRoster(*file.value());
}

Result<std::size_t> countRosterLines(const std::string& fileName)
{
    const Result<std::vector<std::string>> names = readRoster(fileName);
    if (!names.ok())
        return Status::failure(names.error());
    return names.value().size();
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
    return checkPlayerFileName(name).ok();
}

} // namespace tumbo
