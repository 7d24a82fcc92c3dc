// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Sha256.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace tumbo::net {

// Enough links for the longest game: six seats, sixteen turns each (thirteen rows and three
// dumpers), three rolls a turn and the game's first roll, with room to spare.
inline constexpr std::size_t ChainLength = 512;
// The longest chain another machine may announce: its checks stay cheap.
inline constexpr std::size_t MaxChainLength = 4096;

// A machine's own chain: link 0 is the hash of its secret, each link the hash of the one before,
// and the last, the anchor, is all it publishes at first. Rolls reveal the links backwards, so
// no link can be foreseen from those already shown.
class HashChain
{
public:
    HashChain(Sha256 sha, const Digest& secret, std::size_t length = ChainLength);

    const Digest& anchor() const { return m_links.back(); }
    std::size_t length() const { return m_links.size() - 1; }
    // The link revealed for the roll-th roll, 1..length().
    const Digest& linkFor(std::size_t roll) const { return m_links[length() - roll]; }

private:
    std::vector<Digest> m_links;
};

// Another machine's chain as far as it has been revealed.
class ChainFollower
{
public:
    ChainFollower(Sha256 sha, const Digest& anchor, std::size_t length)
        : m_sha(sha), m_last(anchor), m_left(length)
    {
    }

    // Takes the next link when it hashes to the last one taken; false, and nothing taken, if not.
    bool take(const Digest& link);
    const Digest& last() const { return m_last; }
    std::size_t left() const { return m_left; }

private:
    Sha256 m_sha;
    Digest m_last;
    std::size_t m_left;
};

} // namespace tumbo::net
