// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sha256.h"

namespace tumbo::net {

namespace {

// Turns a digest into lower-case hex and back; the reader takes two digits per byte and refuses
// capitals, so a digest has a single accepted spelling.
constexpr const char* HexDigits = "0123456789abcdef";

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

std::string hexOf(const Digest& digest)
{
    std::string hex;
    hex.reserve(2 * digest.size());
    for (std::uint8_t byte : digest) {
        hex += HexDigits[byte >> 4];
        hex += HexDigits[byte & 0x0F];
    }
    return hex;
}

std::optional<Digest> digestOfHex(std::string_view hex)
{
    Digest digest{};
    if (hex.size() != 2 * digest.size())
        return std::nullopt;
    for (std::size_t i = 0; i < digest.size(); ++i) {
        const int high = hexValue(hex[2 * i]);
        const int low = hexValue(hex[2 * i + 1]);
        // Tested before the sum, since -1 marks a character that is no digit.
        if (high < 0 || low < 0)
            return std::nullopt;
        // "a3" gives 10 * 16 + 3 = 163.
        digest[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return digest;
}

} // namespace tumbo::net
