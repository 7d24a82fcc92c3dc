// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DiceRandom.h"
#include "Sha256.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tumbo::net {

// The draws of one fair roll: a stream of bytes, SHA-256 of the roll's seed and a counter, block
// after block; each draw takes bytes until one falls below the largest multiple of its range, so
// every value is equally likely.
class FairDice : public DiceRandom
{
public:
    // links: every machine's link for this roll, in seat order.
    FairDice(Sha256 sha, const std::string& gameId, std::size_t roll,
             const std::vector<Digest>& links);

    // highest is 1..255.
    int draw(int highest) override;

private:
    std::uint8_t nextByte();

    Sha256 m_sha;
    Digest m_seed;
    Digest m_block{};
    std::size_t m_used = 32;
    std::size_t m_counter = 0;
};

} // namespace tumbo::net
