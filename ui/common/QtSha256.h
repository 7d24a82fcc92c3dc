// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tumbo {

// SHA-256 of the bytes by Qt's own hash: the one the online protocol is handed in the program.
std::array<std::uint8_t, 32> qtSha256(std::string_view bytes);

} // namespace tumbo
