#pragma once

#include "IoResult.h"

#include <optional>
#include <string>

namespace tumbo {

// A failure carrying the system's own text for an errno value.
Status systemFailure(const std::string& what, const std::string& fileName, int error);

// The whole content of a file, or nothing when the file does not exist. Any
// other failure, to open or to read, is an error: a file nobody may read is
// not an empty one, or its content would silently vanish.
Result<std::optional<std::string>> readFileIfPresent(const std::string& fileName);

} // namespace tumbo
