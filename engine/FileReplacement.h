// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "IoResult.h"

#include <functional>
#include <string>
#include <string_view>

namespace tumbo {

// Replaces a file as a whole: a new file beside it, complete and on disk before it takes the
// old one's name, so a reader finds either the whole old content or the whole new one, and on
// any failure the old file stays as it was. A name that is a symbolic link is refused, and
// neither it nor the file it names is written; a read-only file stays as its owner wants it.
Status replaceFileWhole(const std::string& fileName, std::string_view content);

// As replaceFileWhole, for a file that is only ever a regular one: a pipe, a device or a folder
// in its place is refused (NotARegularFile) and nothing is written into it.
Status replaceRegularFileWhole(const std::string& fileName, std::string_view content);

// A new temporary file beside file, named as the replacements' leftovers are, with the mode a new
// file gets, and locked for as long as it is open: another copy of the game, starting meanwhile,
// removes only the ones nobody holds. -1 and errno on a failure.
int makeHeldTemporary(const std::string& file, std::string& temporary);

// Removes the temporary files that a replacement stopped part-way (a copy of the game killed, a
// power cut) left beside the file; one that another copy is writing at the moment stays.
void removeReplacementLeftovers(const std::string& fileName);

// The same for every file in directory whose name `ours` accepts: for files whose names are not
// known in advance, such as one per player.
void removeReplacementLeftoversIn(const std::string& directory,
                                  const std::function<bool(std::string_view fileName)>& ours);

} // namespace tumbo
