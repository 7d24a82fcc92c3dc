// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Sha256.h"

#include <openssl/sha.h>

#include <string_view>

namespace tumbo::test {

// SHA-256 as the tests hand it to the protocol, from OpenSSL's library.
inline net::Digest openSslSha256(std::string_view bytes)
{
    net::Digest digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return digest;
}

} // namespace tumbo::test
