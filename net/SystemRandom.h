// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Sha256.h"

#include <optional>
#include <string>

namespace tumbo::net {

// A secret from the system's random source; none when the source gives nothing.
std::optional<Digest> systemSecret();

// A new game's id: 32 hex digits from the system's random source; none when it gives nothing.
std::optional<std::string> newGameId();

} // namespace tumbo::net
