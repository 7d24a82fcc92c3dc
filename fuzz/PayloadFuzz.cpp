// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as payloads from another machine: a payload that reads prints as a text that reads
// back as the same payload, and a table fed any run of payloads from a seated machine neither
// crashes nor takes a move the rules refuse.
#include "FuzzCheck.h"

#include "Payload.h"
#include "Table.h"
#include "support/OpenSslSha.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using tumbo::fuzz::require;

namespace {

const std::string Host = "ann@one.example/a";
const std::string Guest = "bob@two.example/b";

tumbo::net::Table tableFor(const std::string& self, std::uint8_t secret)
{
    tumbo::net::TableConfig config;
    config.sha = tumbo::test::openSslSha256;
    config.self = self;
    config.host = Host;
    config.secret.fill(secret);
    return tumbo::net::Table(config);
}

// Two honest tables passing each other's payloads until neither has more to say.
class Pair
{
public:
    Pair() : m_host(tableFor(Host, 1)), m_guest(tableFor(Guest, 2)) {}

    tumbo::net::Table& host() { return m_host; }
    tumbo::net::Table& guest() { return m_guest; }

    void settle(const tumbo::net::TableStep& first, const std::string& from)
    {
        queue(first, from);
        while (!m_queue.empty()) {
            const auto [sender, payload] = m_queue.front();
            m_queue.erase(m_queue.begin());
            const bool toGuest = sender == Host;
            const tumbo::net::TableStep step =
                (toGuest ? m_guest : m_host).receive({sender, payload}, 0);
            require(!step.stop, "an honest table stops no game");
            queue(step, toGuest ? Guest : Host);
        }
    }

private:
    void queue(const tumbo::net::TableStep& step, const std::string& from)
    {
        for (const tumbo::net::Outgoing& out : step.send)
            m_queue.emplace_back(from, out.payload);
    }

    tumbo::net::Table m_host;
    tumbo::net::Table m_guest;
    std::vector<std::pair<std::string, std::string>> m_queue;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const tumbo::net::ParsedPayload read = tumbo::net::parsePayload(input);
    if (read.payload) {
        const tumbo::net::ParsedPayload again =
            tumbo::net::parsePayload(tumbo::net::payloadText(*read.payload));
        require(again.payload && *again.payload == *read.payload,
                "a payload read prints as a text that reads back as itself");
    }

    // A game between two machines under way; then the guest's payloads are the input's, split
    // at each NUL byte, and the host has its next number as the input left it.
    Pair pair;
    tumbo::net::Table& host = pair.host();
    pair.settle(pair.guest().offer({"Bob"}), Guest);
    pair.settle(
        host.arrange("00112233445566778899aabbccddeeff", {{Host, "Ann"}, {Guest, "Bob"}}, 0), Host);
    require(host.phase() == tumbo::net::Table::Phase::Playing, "the game starts");

    tumbo::net::Millis now = 0;
    std::size_t start = 0;
    while (start <= input.size() && host.phase() != tumbo::net::Table::Phase::Stopped) {
        std::size_t end = input.find('\0', start);
        if (end == std::string_view::npos)
            end = input.size();
        const std::size_t taken = host.record().size();
        const tumbo::net::TableStep step =
            host.receive({Guest, std::string(input.substr(start, end - start))}, now += 10);
        require(step.apply.size() == host.record().size() - taken,
                "every move taken is handed to the local game");
        start = end + 1;
    }
    return 0;
}
