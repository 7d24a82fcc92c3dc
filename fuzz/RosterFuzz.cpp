// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the roster file: every line gives one name of at most ten characters, cut at a
// character boundary, and what the roster writer makes of the names reads back the same.
#include "FuzzCheck.h"
#include "LinePieces.h"

#include "GameState.h"
#include "HistoryRecord.h"
#include "PlayerFiles.h"
#include "RosterFile.h"
#include "TextEncoding.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using tumbo::fuzz::require;

namespace {

// A name that may be seated also names files, which must stay in the working directory.
void checkFileNames(const std::string& name)
{
    if (!tumbo::isOfferableName(name))
        return;
    for (const std::string& file : {tumbo::historyFileName(name), tumbo::pictureFileName(name)}) {
        require(file.find('/') == std::string::npos, "a seated name's file has no separator");
        require(file != "." && file != "..", "a seated name's file is no directory");
        require(file.starts_with(name), "a seated name's file starts with the name");
    }
    require(name.find('\0') == std::string::npos, "a seated name holds no NUL");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = tumbo::splitLines(content);
    const std::vector<std::string> names = tumbo::parseRoster(content);

    require(names.size() == lines.size(), "one name per roster line");
    tumbo::LineList streamed;
    tumbo::fuzz::splitInPieces(content, streamed, tumbo::PlayerNameLength);
    require(streamed.lines == names, "names read in pieces are the names of the whole file");
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        const std::string& line = lines[i];
        require(!tumbo::fuzz::holdsLineEnding(line), "a line holds no line ending");
        require(tumbo::isValidUtf8(name), "a name is UTF-8");
        require(line.starts_with(name), "a name is the start of its line");
        require(tumbo::fuzz::characterCount(name) <= tumbo::PlayerNameLength,
                "a name has at most ten characters");
        if (name.size() < line.size()) {
            require(tumbo::fuzz::characterCount(name) == tumbo::PlayerNameLength,
                    "only a line longer than a name is cut");
            require(!tumbo::fuzz::isContinuationByte(line[name.size()]),
                    "a cut never splits a character");
        }
        checkFileNames(name);
    }

    const std::string written = tumbo::formatRoster(names);
    // A first name that begins with U+FEFF is kept behind a mark of the file's own.
    const bool marked = !names.empty() && names.front().starts_with("\xEF\xBB\xBF");
    std::size_t expectedSize = marked ? 3 : 0;
    for (const std::string& name : names)
        expectedSize += name.size() + 2;
    require(written.size() == expectedSize, "the writer adds nothing but CR LF to each name");
    require(tumbo::parseRoster(written) == names, "a written roster reads back the same");
    require(tumbo::formatRoster(tumbo::parseRoster(written)) == written,
            "rewriting a written roster changes nothing");
    return 0;
}
