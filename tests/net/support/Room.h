// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BeginnerPolicy.h"
#include "Game.h"
#include "GameRecord.h"
#include "SeatPlayer.h"
#include "Table.h"
#include "support/FakeView.h"
#include "support/FixedClock.h"
#include "support/OpenSslSha.h"
#include "support/TablePlayers.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tumbo::test {

// Who plays a seat on its machine.
enum class SeatBy
{
    Computer,
    Person,
};

struct MachineSeat
{
    std::string name;
    SeatBy by = SeatBy::Computer;
};

struct MachinePlan
{
    std::string address;
    std::vector<MachineSeat> seats;
    std::uint8_t secret = 0; // the byte its secret is made of
};

// Rewrites a machine's payload as it goes out: what is sent instead (nothing: withheld).
using Tamper =
    std::function<std::vector<std::string>(const net::Payload& payload, const std::string& text)>;

// One machine at the table: its referee, the game on its screen, and its players.
struct Machine
{
    std::string address;
    std::unique_ptr<net::Table> table;
    FakeView view;
    SoundGate sounds{view};
    FixedClock clock;
    RecordedDice dice;
    Game game{view, sounds, dice, clock};
    strategy::BeginnerPolicy policy;
    strategy::SeatPlayer computer{policy};
    std::unique_ptr<RandomPerson> person;
    std::vector<net::Stop> stops;
    std::vector<net::ChatLine> heard;
    Tamper tamper;
    std::uint64_t lastSeq = 0; // of the payloads it sent into the room
    bool gameRefusedADrawnMove = false;
};

// Machines in one room, each hearing the others' payloads in the one order the room gives them,
// on a clock that moves on a tenth of a second with each payload.
class Room
{
public:
    Room(const std::vector<MachinePlan>& plans, unsigned seed)
    {
        for (const MachinePlan& plan : plans) {
            auto machine = std::make_unique<Machine>();
            machine->address = plan.address;
            net::TableConfig config;
            config.sha = openSslSha256;
            config.self = plan.address;
            config.host = plans.front().address;
            config.secret.fill(plan.secret);
            machine->table = std::make_unique<net::Table>(config);
            machine->person = std::make_unique<RandomPerson>(seed + plan.secret);
            machine->game.StartUp();
            m_machines.push_back(std::move(machine));
        }
        m_plans = plans;
    }

    Machine& machine(std::size_t index) { return *m_machines[index]; }
    std::size_t size() const { return m_machines.size(); }
    net::Millis now() const { return m_now; }
    void advance(net::Millis by) { m_now += by; }

    // Guests offer their seats, the host orders them as planned, and the first roll is made.
    void seatEveryone(const std::string& gameId = "00112233445566778899aabbccddeeff")
    {
        std::vector<net::SeatOffer> order;
        for (std::size_t m = 0; m < m_plans.size(); ++m) {
            std::vector<std::string> names;
            for (const MachineSeat& seat : m_plans[m].seats) {
                names.push_back(seat.name);
                order.push_back({m_plans[m].address, seat.name});
            }
            if (m > 0)
                take(m, m_machines[m]->table->offer(names));
        }
        deliverAll();
        take(0, m_machines[0]->table->arrange(gameId, order, m_now));
        deliverAll();
    }

    // The machine whose seat is to play makes its next move; false when none is to play.
    bool playOneMove()
    {
        for (std::size_t m = 0; m < m_machines.size(); ++m) {
            Machine& machine = *m_machines[m];
            const net::SharedGame& game = machine.table->game();
            if (machine.table->phase() != net::Table::Phase::Playing ||
                !machine.table->isLocal(game.position.currentSeat))
                continue;
            const std::optional<Move> move = nextMove(m);
            if (!move)
                return false;
            const net::TableStep step = machine.table->play(*move, m_now);
            take(m, step);
            deliverAll();
            return !step.refused;
        }
        return false;
    }

    void playToTheEnd(int limit = 20000)
    {
        while (limit-- > 0 && playOneMove()) {
        }
    }

    // Plays on until a completed column waits for its hand-over; false if the game ended first.
    bool playToAHandOver()
    {
        while (!m_machines[0]->table->game().handOverDue) {
            if (!playOneMove())
                return false;
        }
        return true;
    }

    void take(std::size_t m, const net::TableStep& step)
    {
        Machine& machine = *m_machines[m];
        for (const RecordedMove& move : step.apply) {
            machine.dice.load(move.draws);
            const MoveOutcome outcome = machine.game.take(move.move);
            machine.gameRefusedADrawnMove =
                machine.gameRefusedADrawnMove || outcome.refused || !machine.dice.usedAsRecorded();
        }
        if (step.stop)
            machine.stops.push_back(*step.stop);
        machine.heard.insert(machine.heard.end(), step.heard.begin(), step.heard.end());
        for (const net::Outgoing& out : step.send) {
            std::vector<std::string> texts{out.payload};
            if (machine.tamper) {
                const net::ParsedPayload read = net::parsePayload(out.payload);
                texts = machine.tamper(*read.payload, out.payload);
            }
            for (std::string& text : texts) {
                const net::ParsedPayload sent = net::parsePayload(text);
                if (sent.payload && sent.payload->kind != net::Payload::Kind::Hello)
                    machine.lastSeq = std::max(machine.lastSeq, sent.payload->seq);
                m_queue.push_back({machine.address, {out.to, std::move(text)}});
            }
        }
    }

    // A payload from anyone, as the room hands it to every machine.
    void inject(const std::string& sender, const std::string& payload)
    {
        m_queue.push_back({sender, {std::string(), payload}});
    }

    void deliverAll()
    {
        while (!m_queue.empty()) {
            const auto [sender, out] = m_queue.front();
            m_queue.pop_front();
            m_now += 100;
            for (std::size_t m = 0; m < m_machines.size(); ++m) {
                Machine& machine = *m_machines[m];
                if (machine.address == sender || (!out.to.empty() && out.to != machine.address))
                    continue;
                take(m, machine.table->receive({sender, out.payload}, m_now));
            }
        }
    }

    void tickAll()
    {
        for (std::size_t m = 0; m < m_machines.size(); ++m)
            take(m, m_machines[m]->table->tick(m_now));
        deliverAll();
    }

private:
    std::optional<Move> nextMove(std::size_t m)
    {
        Machine& machine = *m_machines[m];
        const net::SharedGame& game = machine.table->game();
        const int seat = game.position.currentSeat;
        // The completed column's stat board has been seen: its machine hands the game on.
        if (game.handOverDue)
            return Move::next();
        std::size_t index = 0;
        for (std::size_t p = 0; p < m_plans.size(); ++p) {
            for (const MachineSeat& planned : m_plans[p].seats) {
                if (++index == static_cast<std::size_t>(seat)) {
                    if (planned.by == SeatBy::Person)
                        return machine.person->next(game.position);
                    return strategy::moveOf(machine.computer.next(game.position));
                }
            }
        }
        return std::nullopt;
    }

    struct Sent
    {
        std::string sender;
        net::Outgoing out;
    };

    std::vector<MachinePlan> m_plans;
    std::vector<std::unique_ptr<Machine>> m_machines;
    std::deque<Sent> m_queue;
    net::Millis m_now = 0;
};

} // namespace tumbo::test
