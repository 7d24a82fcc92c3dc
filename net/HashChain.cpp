// SPDX-License-Identifier: GPL-3.0-or-later
#include "HashChain.h"

#include <cassert>

namespace tumbo::net {

HashChain::HashChain(Sha256 sha, const Digest& secret, std::size_t length)
{
    assert(length >= 1 && length <= MaxChainLength);
    m_links.reserve(length + 1);
    m_links.push_back(sha(bytesOf(secret)));
    while (m_links.size() <= length)
        m_links.push_back(sha(bytesOf(m_links.back())));
}

bool ChainFollower::take(const Digest& link)
{
    if (m_left == 0 || m_sha(bytesOf(link)) != m_last)
        return false;
    m_last = link;
    --m_left;
    return true;
}

} // namespace tumbo::net
