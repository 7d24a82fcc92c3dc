// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tumbo::net {

using Digest = std::array<std::uint8_t, 32>;

// SHA-256 of the bytes, from whichever implementation the program links: this core brings none.
using Sha256 = Digest (*)(std::string_view bytes);

// Lower-case hex, 64 digits.
std::string hexOf(const Digest& digest);
// Exactly 64 lower-case hex digits; none otherwise.
std::optional<Digest> digestOfHex(std::string_view hex);
// The digest's bytes as a string, to hash again.
inline std::string_view bytesOf(const Digest& digest)
{
    return {reinterpret_cast<const char*>(digest.data()), digest.size()};
}

} // namespace tumbo::net
