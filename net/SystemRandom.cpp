// SPDX-License-Identifier: GPL-3.0-or-later
#include "SystemRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <cstddef>

namespace tumbo::net {

// Fills a digest from the kernel's random source, going on after short or interrupted reads, and
// cuts game ids from such digests; both functions give nothing if the read fails.
std::optional<Digest> systemSecret()
{
    Digest secret{};
    std::size_t got = 0;
    while (got < secret.size()) {
        const ssize_t n = ::getrandom(secret.data() + got, secret.size() - got, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return std::nullopt;
        got += static_cast<std::size_t>(n);
    }
    return secret;
}

std::optional<std::string> newGameId()
{
    const std::optional<Digest> bytes = systemSecret();
    if (!bytes)
        return std::nullopt;
    // The first 16 bytes give these 32 digits.
    return hexOf(*bytes).substr(0, 32);
}

} // namespace tumbo::net
