// SPDX-License-Identifier: GPL-3.0-or-later
#include "FairDice.h"

#include <cassert>

namespace tumbo::net {

namespace {

std::string seedText(const std::string& gameId, std::size_t roll, const std::vector<Digest>& links)
{
    std::string text = "tumbo dice 1\n" + gameId + '\n' + std::to_string(roll) + '\n';
    for (const Digest& link : links)
        text += hexOf(link) + '\n';
    return text;
}

} // namespace

FairDice::FairDice(Sha256 sha, const std::string& gameId, std::size_t roll,
                   const std::vector<Digest>& links)
    : m_sha(sha), m_seed(sha(seedText(gameId, roll, links)))
{
}

std::uint8_t FairDice::nextByte()
{
    if (m_used == m_block.size()) {
        m_block = m_sha(std::string(bytesOf(m_seed)) + std::to_string(m_counter++));
        m_used = 0;
    }
    return m_block[m_used++];
}

int FairDice::draw(int highest)
{
    assert(highest >= 1 && highest <= 255);
    const int limit = 256 - 256 % highest;
    while (true) {
        const int byte = nextByte();
        if (byte < limit)
            return byte % highest + 1;
    }
}

} // namespace tumbo::net
