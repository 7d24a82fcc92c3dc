// SPDX-License-Identifier: GPL-3.0-or-later
// What the protocol core costs a fair roll: the keep, every machine's reveal, each link checked,
// the dice drawn and the digests compared, for three machines in one process (no network).
#include "Rules.h"
#include "Table.h"
#include "support/OpenSslSha.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace tumbo::bench {
namespace {

using test::openSslSha256;

const std::vector<std::string> Addresses = {"ann@one.example/a", "bob@two.example/b",
                                            "cy@three.example/c"};

class ThreeMachines
{
public:
    ThreeMachines()
    {
        for (std::size_t m = 0; m < Addresses.size(); ++m) {
            net::TableConfig config;
            config.sha = openSslSha256;
            config.self = Addresses[m];
            config.host = Addresses[0];
            config.secret.fill(static_cast<std::uint8_t>(m + 1));
            m_tables.push_back(std::make_unique<net::Table>(config));
        }
        queue(1, m_tables[1]->offer({"Bob"}));
        queue(2, m_tables[2]->offer({"Cy"}));
        deliver();
        queue(0, m_tables[0]->arrange(
                     "00112233445566778899aabbccddeeff",
                     {{Addresses[0], "Ann"}, {Addresses[1], "Bob"}, {Addresses[2], "Cy"}}, 0));
        deliver();
    }

    bool over() const { return m_tables[0]->phase() != net::Table::Phase::Playing; }

    // The seat to play picks a die and rolls, or enters its dice once the rolls are used; a
    // completed column is handed on.
    void playRoll()
    {
        const net::SharedGame& game = m_tables[0]->game();
        const std::size_t m = static_cast<std::size_t>(game.position.currentSeat - 1);
        if (game.handOverDue) {
            queue(m, m_tables[m]->play(Move::next(), m_now));
        } else if (game.position.turn.rollCount != 0) {
            queue(m, m_tables[m]->play(Move::pick(1), m_now));
            queue(m, m_tables[m]->play(Move::roll(), m_now));
        } else {
            const BoardRow row = enterableRows(game.position.seats[m + 1]).front();
            queue(m, m_tables[m]->play(Move::enter(row), m_now));
        }
        deliver();
    }

private:
    void queue(std::size_t from, const net::TableStep& step)
    {
        for (const net::Outgoing& out : step.send)
            m_queue.push_back({from, out.payload});
    }
    void deliver()
    {
        while (!m_queue.empty()) {
            const auto [from, payload] = m_queue.front();
            m_queue.pop_front();
            m_now += 100;
            for (std::size_t m = 0; m < m_tables.size(); ++m) {
                if (m != from)
                    queue(m, m_tables[m]->receive({Addresses[from], payload}, m_now));
            }
        }
    }

    std::vector<std::unique_ptr<net::Table>> m_tables;
    std::deque<std::pair<std::size_t, std::string>> m_queue;
    net::Millis m_now = 0;
};

void FairRollThreeMachines(benchmark::State& state)
{
    auto table = std::make_unique<ThreeMachines>();
    for (auto _ : state) {
        if (table->over()) {
            state.PauseTiming();
            table = std::make_unique<ThreeMachines>();
            state.ResumeTiming();
        }
        table->playRoll();
    }
}
BENCHMARK(FairRollThreeMachines);

// A machine's chain for a whole game, made once as the game starts.
void HashChainForAGame(benchmark::State& state)
{
    net::Digest secret{};
    for (auto _ : state) {
        secret[0]++;
        const net::HashChain chain(openSslSha256, secret);
        benchmark::DoNotOptimize(chain.anchor());
    }
}
BENCHMARK(HashChainForAGame);

} // namespace
} // namespace tumbo::bench
