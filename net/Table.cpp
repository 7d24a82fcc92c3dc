// SPDX-License-Identifier: GPL-3.0-or-later
#include "Table.h"

#include "FairDice.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace tumbo::net {

namespace {

// Hands out a fair roll's draws and keeps them, so the local game can take the same dice.
class KeptDraws : public DiceRandom
{
public:
    // The source is held by reference and must outlive this object.
    explicit KeptDraws(DiceRandom& source) : m_source(source) {}
    int draw(int highest) override
    {
        m_draws.push_back(m_source.draw(highest));
        return m_draws.back();
    }
    const std::vector<int>& draws() const { return m_draws; }

private:
    DiceRandom& m_source;
    std::vector<int> m_draws;
};

// For moves that roll nothing.
class NoDice : public DiceRandom
{
public:
    int draw(int) override
    {
        assert(false && "a move that rolls nothing drew a die");
        return 1;
    }
};

// The fewest links a chain needs for the longest game.
constexpr std::size_t NeededChainLength = MaxSeats * (13 + DumpersPerGame) * RollsPerTurn + 1;

// Hellos are taken from this many room members before the host orders the seats.
constexpr std::size_t MaxOffers = 16;

Payload payloadOf(Payload::Kind kind)
{
    Payload payload;
    payload.kind = kind;
    return payload;
}

// A chat line as it goes out: one line, cut to its length on a character's start.
std::string chatLine(const std::string& text)
{
    std::string line;
    for (char c : text) {
        // Unsigned, so that UTF-8 bytes from 0x80 up do not compare as negative and turn into
        // spaces.
        const auto byte = static_cast<unsigned char>(c);
        line += byte < 0x20 || byte == 0x7F ? ' ' : c;
    }
    if (line.size() > MaxChatBytes) {
        std::size_t end = MaxChatBytes;
        // line[end] is the first byte to be cut; while it continues a character, the cut moves
        // back to that character's start. If a three-byte character fills places 198 to 200, end
        // goes from 200 to 198 and the whole character is dropped.
        while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
            --end;
        line.resize(end);
    }
    // A line of nothing but spaces becomes empty, which chat refuses as BadText.
    return line.find_first_not_of(' ') == std::string::npos ? std::string() : line;
}

} // namespace

// The chain and the flood guard are built from m_config, not from the moved-out parameter, so
// m_config must stay declared before them.
Table::Table(TableConfig config)
    : m_config(std::move(config)), m_chain(m_config.sha, m_config.secret, m_config.chainLength),
      m_flood(m_config.floodLimit, MaxOffers)
{
    assert(m_config.sha != nullptr && m_config.chainLength >= NeededChainLength);
    // Machines are pointed at while a payload is handled: their places never move.
    m_machines.reserve(MaxSeats);
    // A guest has no machine list until the seats arrive, yet must already check the host's
    // sequence numbers; this record holds them meanwhile.
    if (m_config.host != m_config.self)
        m_hostBeforeSeats = Machine{m_config.host, 0, 0, std::nullopt, std::nullopt};
}

// Seats count from 1 and the vector from 0; a seat out of range is simply not local.
bool Table::isLocal(int seat) const
{
    return seat >= 1 && seat <= static_cast<int>(m_seats.size()) &&
           m_seats[static_cast<std::size_t>(seat - 1)].address == m_config.self;
}

bool Table::seated() const
{
    return std::any_of(m_seats.begin(), m_seats.end(),
                       [this](const SeatOffer& seat) { return seat.address == m_config.self; });
}

// Null means the address has no say at this table. The pointer stays good while payloads are
// handled because m_machines never outgrows its reserve.
Table::Machine* Table::machineOf(const std::string& address)
{
    for (Machine& machine : m_machines) {
        if (machine.address == address)
            return &machine;
    }
    if (m_phase == Phase::Lobby && m_hostBeforeSeats && m_hostBeforeSeats->address == address)
        return &*m_hostBeforeSeats;
    return nullptr;
}

// Numbers the payload and keeps its text, so that m_sent[n - 1] is payload n, as onResume expects.
// A hello gets neither: numbering it would shift the count the other machines check.
void Table::send(TableStep& step, Payload payload)
{
    if (payload.kind != Payload::Kind::Hello)
        payload.seq = m_nextSeq++;
    std::string text = payloadText(payload);
    if (payload.kind != Payload::Kind::Hello)
        m_sent.push_back(text);
    step.send.push_back({std::string(), std::move(text)});
}

// Ends play on this machine: with the phase Stopped, receive ignores what comes in. Clearing the
// deadline keeps tick from putting a second fault over the first.
void Table::stop(TableStep& step, Fault fault, const Machine* machine)
{
    m_stop = Stop{fault, machine != nullptr ? machine->firstSeat : 0};
    step.stop = m_stop;
    m_phase = Phase::Stopped;
    m_pending.reset();
    m_deadline.reset();
}

// For a guest in the lobby. The phase does not change, so a guest may offer again, and the host
// keeps the latest names.
TableStep Table::offer(const std::vector<std::string>& names)
{
    TableStep step;
    if (m_phase != Phase::Lobby || m_config.host == m_config.self || names.empty() ||
        names.size() > MaxSeats) {
        step.refused = Refused{Refused::Kind::NotPlaying, Illegal::NoTurn};
        return step;
    }
    Payload hello = payloadOf(Payload::Kind::Hello);
    hello.names = names;
    // A name the host could not read back (empty, too long, not UTF-8) is not offered.
    if (!parsePayload(payloadText(hello)).payload) {
        step.refused = Refused{Refused::Kind::BadSeats, Illegal::NoTurn};
        return step;
    }
    send(step, std::move(hello));
    return step;
}

// For the host in the lobby. A seat must be the host's own or pair an address with a name that
// address offered, so nobody is seated under a name they did not send.
TableStep Table::arrange(const std::string& gameId, const std::vector<SeatOffer>& seats, Millis now)
{
    TableStep step;
    if (m_phase != Phase::Lobby || m_config.host != m_config.self) {
        step.refused = Refused{Refused::Kind::NotHost, Illegal::NoTurn};
        return step;
    }
    const auto offered = [this](const SeatOffer& seat) {
        if (seat.address == m_config.self)
            return true;
        for (const auto& [address, names] : m_offers) {
            if (address == seat.address)
                return std::find(names.begin(), names.end(), seat.name) != names.end();
        }
        return false;
    };
    if (seats.empty() || seats.size() > MaxSeats ||
        !std::all_of(seats.begin(), seats.end(), offered)) {
        step.refused = Refused{Refused::Kind::BadSeats, Illegal::NoTurn};
        return step;
    }
    Payload order = payloadOf(Payload::Kind::Seats);
    order.game = gameId;
    order.seats = seats;
    // Set for the trial parse below; send gives the same number again and moves the counter on.
    order.seq = m_nextSeq;
    // What goes out must read back: the names and addresses are checked as a guest checks them.
    if (!parsePayload(payloadText(order)).payload) {
        step.refused = Refused{Refused::Kind::BadSeats, Illegal::NoTurn};
        return step;
    }
    send(step, std::move(order));
    // Must follow the send: takeSeats sends this machine's commit, and a guest that got the commit
    // before the seats would stop with OutOfPlace.
    takeSeats(step, gameId, seats, now);
    return step;
}

// Makes one machine per distinct address, in order of first seat. Seats for host, guest, host give
// two machines, with first seats 1 and 2. Host and guests both pass through here, so their machine
// lists have the same order.
void Table::takeSeats(TableStep& step, const std::string& gameId, std::vector<SeatOffer> seats,
                      Millis now)
{
    m_gameId = gameId;
    m_seats = std::move(seats);
    for (std::size_t seat = 0; seat < m_seats.size(); ++seat) {
        const std::string& address = m_seats[seat].address;
        const auto known = [&address](const Machine& machine) {
            return machine.address == address;
        };
        if (std::any_of(m_machines.begin(), m_machines.end(), known))
            continue;
        Machine machine{address, static_cast<int>(seat + 1), 0, std::nullopt, std::nullopt};
        // The seats payload was already counted on the host's earlier record. If it was number 1,
        // the host's commit is number 2, which a fresh count of 0 would refuse.
        if (m_hostBeforeSeats && address == m_hostBeforeSeats->address)
            machine.lastSeq = m_hostBeforeSeats->lastSeq;
        m_machines.push_back(std::move(machine));
    }
    // On a guest, the sender handed to onSeats points into this record, so it must not be used
    // after this line.
    m_hostBeforeSeats.reset();
    m_phase = Phase::Committing;
    m_deadline = now + m_config.linkWait;
    // A machine without a seat has no entry here: it follows the game but commits nothing and
    // reveals nothing.
    if (Machine* own = machineOf(m_config.self)) {
        // This machine follows its own chain like the others', so finishRollIfRevealed can treat
        // them all alike.
        own->chain.emplace(m_config.sha, m_chain.anchor(), m_chain.length());
        Payload commit = payloadOf(Payload::Kind::Commit);
        commit.anchor = m_chain.anchor();
        commit.length = m_chain.length();
        send(step, std::move(commit));
    }
    // True at once when a single machine holds all the seats; otherwise the last commit starts the
    // roll from onCommit.
    if (!firstOwing())
        askForRoll(step, std::nullopt, now);
}

bool Table::ownsCurrentSeat(const Machine& machine) const
{
    const int seat = m_game.position.currentSeat;
    return seat >= 1 && seat <= static_cast<int>(m_seats.size()) &&
           m_seats[static_cast<std::size_t>(seat - 1)].address == machine.address;
}

// Serves both waits: for links while a roll is pending, for chains otherwise. Between rolls, with
// the chains in, it finds nobody. Machines stand in order of first seat, so the lowest seat is
// named when several owe.
const Table::Machine* Table::firstOwing() const
{
    for (const Machine& machine : m_machines) {
        if (m_pending ? !machine.link : !machine.chain)
            return &machine;
    }
    return nullptr;
}

std::optional<Waiting> Table::waiting(Millis now) const
{
    const Machine* owing = m_deadline ? firstOwing() : nullptr;
    if (owing == nullptr)
        return std::nullopt;
    // Held at 0 for the time between the deadline passing and the tick that acts on it.
    return Waiting{owing->firstSeat, std::max<Millis>(0, *m_deadline - now)};
}

std::string Table::diceRolledBy(const Move& move) const
{
    // A roll rolls the picked dice; an entry that passes the turn on, and the hand-over after a
    // completed column, roll all five.
    std::string dice;
    // With dice 1, 3 and 4 picked a roll gives "134"; an entry gives "12345". onKeep builds the
    // same string and compares.
    for (int die = 1; die <= DieCount; ++die) {
        if (move.kind != Move::Kind::Roll || m_game.position.turn.rollFlags[die] != 0)
            dice += static_cast<char>('0' + die);
    }
    return dice;
}

// Opens the next roll; no move means the roll that starts the game. A Keep must be sent before
// this call, because the reveal sent from here is refused by machines that have no roll pending.
void Table::askForRoll(TableStep& step, std::optional<Move> move, Millis now)
{
    m_pending = PendingRoll{m_rolls + 1, std::move(move)};
    // Links left from the last roll would make firstOwing think this one complete.
    for (Machine& machine : m_machines)
        machine.link.reset();
    m_deadline = now + m_config.linkWait;
    revealOwn(step);
    finishRollIfRevealed(step);
}

void Table::revealOwn(TableStep& step)
{
    Machine* own = machineOf(m_config.self);
    if (own == nullptr)
        return;
    Payload reveal = payloadOf(Payload::Kind::Reveal);
    reveal.roll = m_pending->number;
    reveal.link = m_chain.linkFor(m_pending->number);
    // Noted now, because receive drops this machine's own payloads when the room returns them.
    own->link = reveal.link;
    send(step, std::move(reveal));
}

// Does nothing until the last link is in, so it can be called after each one. Links are gathered
// in machine order, which is the same on each machine and not the order of arrival, so that
// FairDice starts from equal input everywhere.
void Table::finishRollIfRevealed(TableStep& step)
{
    if (firstOwing() != nullptr)
        return;
    std::vector<Digest> links;
    for (Machine& machine : m_machines) {
        // The followers move on here, together; onReveal only tried the link on a copy.
        machine.chain->take(*machine.link);
        links.push_back(*machine.link);
    }
    // A copy, since the reset below empties m_pending while the number and the move are still
    // needed.
    const PendingRoll roll = *m_pending;
    m_pending.reset();
    m_deadline.reset();
    m_rolls = roll.number;
    FairDice fair(m_config.sha, m_gameId, roll.number, links);
    if (roll.move)
        return applyMove(step, *roll.move, fair);
    std::vector<std::string> names;
    for (const SeatOffer& seat : m_seats)
        names.push_back(seat.name);
    KeptDraws dice(fair);
    startGame(m_game, names, dice);
    // The start is recorded as a players move with its dice, though illegalIn would refuse that
    // kind from another machine.
    m_record.push_back({Move::players(names), dice.draws()});
    step.apply.push_back(m_record.back());
    m_phase = Phase::Playing;
}

// Takes the move on the shared game first, then passes it on with the dice it drew, so the local
// game can repeat it without drawing its own.
void Table::applyMove(TableStep& step, const Move& move, DiceRandom& source)
{
    KeptDraws dice(source);
    takeMove(m_game, move, dice);
    m_record.push_back({move, dice.draws()});
    step.apply.push_back(m_record.back());
    if (m_game.over)
        m_phase = Phase::Over;
}

// A move that rolls is only announced here and takes effect once the links are in; one that rolls
// nothing is applied at once. A refusal changes no state and sends nothing.
TableStep Table::play(const Move& move, Millis now)
{
    TableStep step;
    const Machine* own = machineOf(m_config.self);
    if (m_phase != Phase::Playing || own == nullptr)
        step.refused = Refused{Refused::Kind::NotPlaying, Illegal::NoTurn};
    else if (!ownsCurrentSeat(*own))
        step.refused = Refused{Refused::Kind::NotYourSeat, Illegal::NoTurn};
    else if (m_pending)
        step.refused = Refused{Refused::Kind::WaitingForDice, Illegal::NoTurn};
    else if (const std::optional<Illegal> why = illegalIn(m_game, move))
        step.refused = Refused{Refused::Kind::Rules, *why};
    if (step.refused)
        return step;

    // Asked after the refusals, because drawsOf plays the move and takeMove asserts that it is
    // legal.
    if (drawsOf(m_game, move) > 0) {
        Payload keep = payloadOf(Payload::Kind::Keep);
        keep.roll = m_rolls + 1;
        keep.move = move;
        keep.dice = diceRolledBy(move);
        // Taken before the move, since its dice are not known yet; a plain Move carries the digest
        // of the position after it.
        keep.digest = digestOf(m_config.sha, m_game);
        send(step, std::move(keep));
        askForRoll(step, move, now);
        return step;
    }
    NoDice none;
    applyMove(step, move, none);
    Payload moved = payloadOf(Payload::Kind::Move);
    moved.move = move;
    moved.digest = digestOf(m_config.sha, m_game);
    send(step, std::move(moved));
    return step;
}

// Stays open after the game is over, but needs a seat at the table.
TableStep Table::chat(const std::string& text, Millis)
{
    TableStep step;
    const std::string line = chatLine(text);
    if (m_phase == Phase::Lobby || m_phase == Phase::Stopped || machineOf(m_config.self) == nullptr)
        step.refused = Refused{Refused::Kind::NotPlaying, Illegal::NoTurn};
    else if (line.empty())
        step.refused = Refused{Refused::Kind::BadText, Illegal::NoTurn};
    if (step.refused)
        return step;
    Payload said = payloadOf(Payload::Kind::Chat);
    said.text = line;
    send(step, std::move(said));
    return step;
}

// Says goodbye only once seated, as the others know no sender number for it before. Whatever the
// phase was, it ends as Stopped.
TableStep Table::leave()
{
    TableStep step;
    if (m_phase != Phase::Lobby && m_phase != Phase::Stopped && machineOf(m_config.self) != nullptr)
        send(step, payloadOf(Payload::Kind::Bye));
    m_phase = Phase::Stopped;
    m_pending.reset();
    m_deadline.reset();
    return step;
}

// Withheld links and chains are noticed here alone, so this must be called regularly; time passing
// does nothing by itself.
TableStep Table::tick(Millis now)
{
    TableStep step;
    if (m_deadline && now >= *m_deadline) {
        if (const Machine* owing = firstOwing())
            stop(step, Fault::Withheld, owing);
    }
    return step;
}

// Bad or excess offers are dropped without stopping the table, since the sender need not be a
// player. Size and rate are tested before the costlier parse.
void Table::receiveOffer(const std::string& sender, std::string_view text, Millis now)
{
    if (!isAddress(sender) || text.size() > MaxPayloadBytes || !m_flood.admit(sender, now))
        return;
    const ParsedPayload read = parsePayload(text);
    if (!read.payload || read.payload->kind != Payload::Kind::Hello)
        return;
    for (auto& [address, names] : m_offers) {
        if (address == sender) {
            // A later hello replaces the earlier one, even when the list is full; only new senders
            // are then turned away.
            names = read.payload->names;
            return;
        }
    }
    if (m_offers.size() < MaxOffers)
        m_offers.emplace_back(sender, read.payload->names);
}

// The tests run from sender to rate, form and number, and handle sees only what passed them. A
// stranger is ignored, while a fault by a known machine stops the table.
TableStep Table::receive(const Envelope& envelope, Millis now)
{
    TableStep step;
    // The room sends this machine its own payloads too; they were taken when sent.
    if (m_phase == Phase::Stopped || envelope.sender == m_config.self)
        return step;
    // Before the seats, the host hears anyone in the room offer seats, and nothing else.
    if (m_phase == Phase::Lobby && m_config.host == m_config.self) {
        receiveOffer(envelope.sender, envelope.payload, now);
        return step;
    }
    Machine* from = machineOf(envelope.sender);
    if (from == nullptr)
        return step;
    if (!m_flood.admit(from->address, now)) {
        stop(step, Fault::Flood, from);
        return step;
    }
    const ParsedPayload read = parsePayload(envelope.payload);
    if (!read.payload) {
        stop(step, Fault::Unreadable, from);
        return step;
    }
    const Payload& payload = *read.payload;
    // A hello carries no number: a guest's offer after the seats are ordered changes nothing.
    if (payload.kind == Payload::Kind::Hello)
        return step;
    // With 4 as the last number only 5 is taken: a repeat or a gap stops the table.
    if (payload.seq != from->lastSeq + 1) {
        stop(step, Fault::Sequence, from);
        return step;
    }
    // Must come before handle, because takeSeats copies the host's count into its new record.
    from->lastSeq = payload.seq;
    handle(step, *from, payload, now);
    return step;
}

void Table::handle(TableStep& step, Machine& from, const Payload& payload, Millis now)
{
    using Kind = Payload::Kind;
    switch (payload.kind) {
    case Kind::Seats:
        return onSeats(step, from, payload, now);
    case Kind::Commit:
        return onCommit(step, from, payload, now);
    case Kind::Keep:
        return onKeep(step, from, payload, now);
    case Kind::Reveal:
        return onReveal(step, from, payload);
    case Kind::Move:
        return onMove(step, from, payload);
    case Kind::Chat:
        if (m_phase == Phase::Lobby)
            return stop(step, Fault::OutOfPlace, &from);
        step.heard.push_back({from.firstSeat, payload.text});
        return;
    case Kind::Bye:
        // Leaving is a fault only while there is a game to finish.
        if (m_phase != Phase::Over)
            stop(step, Fault::Left, &from);
        return;
    case Kind::Resume:
        return onResume(step, from, payload);
    case Kind::Hello:
    case Kind::Unknown:
        return;
    }
}

// The seats can be taken once, as takeSeats moves the phase out of the lobby.
void Table::onSeats(TableStep& step, Machine& from, const Payload& payload, Millis now)
{
    if (m_phase != Phase::Lobby || from.address != m_config.host)
        return stop(step, Fault::OutOfPlace, &from);
    takeSeats(step, payload.game, payload.seats, now);
}

// Takes one chain from each machine. A chain too short for the longest game is refused now, before
// it could run out in the middle of play.
void Table::onCommit(TableStep& step, Machine& from, const Payload& payload, Millis now)
{
    if (m_phase != Phase::Committing || m_pending || from.chain ||
        payload.length < NeededChainLength)
        return stop(step, Fault::OutOfPlace, &from);
    from.chain.emplace(m_config.sha, payload.anchor, payload.length);
    if (!firstOwing())
        askForRoll(step, std::nullopt, now);
}

void Table::onKeep(TableStep& step, Machine& from, const Payload& payload, Millis now)
{
    if (m_phase != Phase::Playing || m_pending || payload.roll != m_rolls + 1)
        return stop(step, Fault::OutOfPlace, &from);
    if (!ownsCurrentSeat(from))
        return stop(step, Fault::OutOfTurn, &from);
    const Move& move = *payload.move;
    // illegalIn must come first: drawsOf plays the move and may be given only a legal one.
    if (illegalIn(m_game, move) || drawsOf(m_game, move) == 0)
        return stop(step, Fault::RefusedMove, &from);
    // The roller must hold the same position and name the same dice before this machine gives up
    // its link.
    if (payload.digest != digestOf(m_config.sha, m_game) || payload.dice != diceRolledBy(move))
        return stop(step, Fault::Digest, &from);
    m_pending = PendingRoll{m_rolls + 1, move};
    for (Machine& machine : m_machines)
        machine.link.reset();
    m_deadline = now + m_config.linkWait;
    // The roller's link follows its keep; this machine's goes out now.
    revealOwn(step);
    finishRollIfRevealed(step);
}

void Table::onReveal(TableStep& step, Machine& from, const Payload& payload)
{
    // The last test refuses a second link from a machine for the same roll.
    if (!m_pending || payload.roll != m_pending->number || from.link)
        return stop(step, Fault::OutOfPlace, &from);
    // Tried on a copy, because finishRollIfRevealed takes the link on the real follower; taking it
    // here as well would use it twice.
    ChainFollower trial = *from.chain;
    if (!trial.take(payload.link))
        return stop(step, Fault::WrongLink, &from);
    from.link = payload.link;
    finishRollIfRevealed(step);
}

void Table::onMove(TableStep& step, Machine& from, const Payload& payload)
{
    if (m_phase != Phase::Playing || m_pending)
        return stop(step, Fault::OutOfPlace, &from);
    if (!ownsCurrentSeat(from))
        return stop(step, Fault::OutOfTurn, &from);
    const Move& move = *payload.move;
    // A move that rolls must ask for fair dice: sent as a plain move, its dice are the sender's.
    if (illegalIn(m_game, move) || drawsOf(m_game, move) != 0)
        return stop(step, Fault::RefusedMove, &from);
    // The digest describes the position after the move, so the move is tried on a copy and m_game
    // stays untouched if the two disagree.
    SharedGame after = m_game;
    NoDice none;
    takeMove(after, move, none);
    if (payload.digest != digestOf(m_config.sha, after))
        return stop(step, Fault::Digest, &from);
    applyMove(step, move, none);
}

// Texts go out again exactly as first sent, with their old numbers, so they fit the receiver's
// sequence check. If it has 3 of 5, numbers 4 and 5 are sent; if it does not list this machine, it
// gets them all.
void Table::onResume(TableStep& step, Machine& from, const Payload& payload)
{
    // The machine that came back is sent what it lacks of this machine's payloads, alone.
    std::uint64_t have = 0;
    for (const auto& [address, count] : payload.have) {
        if (address == m_config.self)
            have = count;
    }
    for (std::uint64_t seq = have + 1; seq <= m_sent.size(); ++seq)
        step.send.push_back({from.address, m_sent[seq - 1]});
}

} // namespace tumbo::net
