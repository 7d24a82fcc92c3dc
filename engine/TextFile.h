#pragma once

#include "IoResult.h"

#include <optional>
#include <string>

namespace tumbo {

// A failure carrying the system's own text for an errno value.
Status systemFailure(const std::string& what, const std::string& fileName, int error);

struct FileContent
{
    std::optional<std::string> text; // empty when the file could not be opened
    int openError = 0;               // errno of the failed open
};

// Reads a whole file. Failing to open it is an answer, not an error: the
// caller decides what a missing or locked file means. A read error after the
// file was opened is an error. Anything but a plain file or a directory reads as empty.
Result<FileContent> readWholeFile(const std::string& fileName);

} // namespace tumbo
