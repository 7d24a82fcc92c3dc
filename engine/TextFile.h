// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "IoResult.h"
#include "LineSplitter.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tumbo {

// A failure carrying the system's own text for an errno value.
Status systemFailure(FailureKind kind, const std::string& fileName, int error);

// The refusal of a write to a name that is a symbolic link: a folder received as an archive can
// carry links to any file, and the game's files are written only where they stand. kind is
// CannotWriteLink or CannotWriteToLink.
Status linkRefused(FailureKind kind, const std::string& fileName);

// Whether the name itself, not what it may point to, is a symbolic link.
bool isSymbolicLink(const std::string& fileName);

struct WriteOutcome
{
    std::size_t written = 0; // bytes that reached the file, even when it then failed
    int error = 0;           // 0 when all of the content went out, else the system's errno
};

// Writes all of content, however many calls it takes.
WriteOutcome writeAll(int fd, std::string_view content);

// The whole content of a file, or nothing when the file does not exist. Any
// other failure, to open or to read, is an error: a file nobody may read is
// not an empty one, or its content would silently vanish.
Result<std::optional<std::string>> readFileIfPresent(const std::string& fileName);

// The whole content of a regular file of at most maxBytes, or nothing when the file does not
// exist. A pipe or a device in its place is refused unopened for reading (NotARegularFile), a
// larger file unread (TooLarge): neither can be a file the game wrote.
Result<std::optional<std::string>> readSmallFileIfPresent(const std::string& fileName,
                                                          std::size_t maxBytes);

// Hands the file's lines to sink, each cut to its first headCharacters characters, in one pass
// over the file and in memory that does not grow with it. False when the file does not exist;
// a device or a pipe in its place holds no lines. Failures are readFileIfPresent's.
Result<bool> readLinesIfPresent(const std::string& fileName, LineSink& sink,
                                std::size_t headCharacters);

// Told the bytes read so far and the file's size after each piece; false stops the read.
using ReadProgress = std::function<bool(std::uint64_t done, std::uint64_t size)>;

// As above, telling progress as it goes. A read that progress stopped hands on no last line.
Result<bool> readLinesIfPresent(const std::string& fileName, LineSink& sink,
                                std::size_t headCharacters, const ReadProgress& progress);

} // namespace tumbo
