// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Envelope.h"
#include "FloodGate.h"
#include "GameRecord.h"
#include "HashChain.h"
#include "Payload.h"
#include "Sha256.h"
#include "SharedGame.h"
#include "TableStop.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tumbo::net {

struct TableConfig
{
    Sha256 sha = nullptr;
    std::string self; // this machine's address, as the others receive it
    std::string host; // the host's address; self when hosting
    Digest secret{};  // from the system's random source (systemSecret)
    std::size_t chainLength = ChainLength;
    Millis linkWait = 60000; // how long a link is waited for
    int floodLimit = 40;     // payloads a second from one sender
};

// Why a local action was not taken; nothing was sent.
struct Refused
{
    enum class Kind
    {
        NotPlaying,     // no game runs at the table
        NotYourSeat,    // the seat to play is played on another machine
        WaitingForDice, // the roll asked for waits for its links
        Rules,          // the rules refuse the move: see rule
        NotHost,        // only the host orders the seats, and only once
        BadSeats,       // no seat, too many, or a machine that offered none
        BadText,        // a chat line with nothing to say
    };
    Kind kind = Kind::NotPlaying;
    Illegal rule = Illegal::NoTurn;

    bool operator==(const Refused&) const = default;
};

struct ChatLine
{
    int seat = 0; // the sender's first seat
    std::string text;

    bool operator==(const ChatLine&) const = default;
};

// What one event at the table gives: payloads to send, moves (with their dice) for the local game
// to take in order, chat heard, and the stop of the game or the refusal of a local action.
struct TableStep
{
    std::vector<Outgoing> send;
    std::vector<RecordedMove> apply;
    std::vector<ChatLine> heard;
    std::optional<Stop> stop;
    std::optional<Refused> refused;
};

// A link the table waits for: the first seat of the machine that owes it, and the time left.
struct Waiting
{
    int seat = 0;
    Millis left = 0;

    bool operator==(const Waiting&) const = default;
};

// The referee of one online game, on every machine at the table. It is fed what arrives and
// what the local players do, checks both against the rules and the dice chains, and says what
// to send and what the local game takes. It trusts no other machine: the first fault stops the
// game for good, and names the seat of the machine that made it.
class Table
{
public:
    enum class Phase
    {
        Lobby,      // guests offer seats; the host orders them
        Committing, // every seated machine publishes its chain's anchor, then the first roll
        Playing,
        Over,
        Stopped,
    };

    explicit Table(TableConfig config);

    // A guest offers its players' names to the host.
    TableStep offer(const std::vector<std::string>& names);
    // The host orders the seats (its own and those offered) and starts the game.
    TableStep arrange(const std::string& gameId, const std::vector<SeatOffer>& seats, Millis now);
    // A move of a seat this machine plays.
    TableStep play(const Move& move, Millis now);
    TableStep chat(const std::string& text, Millis now);
    // This machine leaves the table.
    TableStep leave();
    TableStep receive(const Envelope& envelope, Millis now);
    // The caller's clock: a link owed past its time stops the game.
    TableStep tick(Millis now);

    Phase phase() const { return m_phase; }
    const std::vector<SeatOffer>& seats() const { return m_seats; }
    // The seats offered to the host so far, by machine.
    const std::vector<std::pair<std::string, std::vector<std::string>>>& offers() const
    {
        return m_offers;
    }
    const SharedGame& game() const { return m_game; }
    // Every move the game took, with its draws: the same on every honest machine.
    const std::vector<RecordedMove>& record() const { return m_record; }
    // Whether the seat (1..seat count) is played on this machine.
    bool isLocal(int seat) const;
    // The first link still owed, while the table waits for one.
    std::optional<Waiting> waiting(Millis now) const;
    const std::optional<Stop>& stopped() const { return m_stop; }

private:
    struct Machine
    {
        std::string address;
        int firstSeat = 0;
        std::uint64_t lastSeq = 0;
        std::optional<ChainFollower> chain;
        std::optional<Digest> link; // revealed for the roll under way
    };
    // A roll asked for and waiting for its links; the game's start has no move.
    struct PendingRoll
    {
        std::size_t number = 0;
        std::optional<Move> move;
    };

    Machine* machineOf(const std::string& address);
    bool seated() const;
    void send(TableStep& step, Payload payload);
    void stop(TableStep& step, Fault fault, const Machine* machine);
    void takeSeats(TableStep& step, const std::string& gameId, std::vector<SeatOffer> seats,
                   Millis now);
    void askForRoll(TableStep& step, std::optional<Move> move, Millis now);
    void revealOwn(TableStep& step);
    void finishRollIfRevealed(TableStep& step);
    void applyMove(TableStep& step, const Move& move, DiceRandom& dice);
    std::string diceRolledBy(const Move& move) const;
    void handle(TableStep& step, Machine& from, const Payload& payload, Millis now);
    void onSeats(TableStep& step, Machine& from, const Payload& payload, Millis now);
    void onCommit(TableStep& step, Machine& from, const Payload& payload, Millis now);
    void onKeep(TableStep& step, Machine& from, const Payload& payload, Millis now);
    void onReveal(TableStep& step, Machine& from, const Payload& payload);
    void onMove(TableStep& step, Machine& from, const Payload& payload);
    void onResume(TableStep& step, Machine& from, const Payload& payload);
    void receiveOffer(const std::string& sender, std::string_view text, Millis now);
    bool ownsCurrentSeat(const Machine& machine) const;
    const Machine* firstOwing() const;

    TableConfig m_config;
    HashChain m_chain;
    FloodGate m_flood;
    Phase m_phase = Phase::Lobby;
    std::string m_gameId;
    std::vector<SeatOffer> m_seats;
    std::vector<std::pair<std::string, std::vector<std::string>>> m_offers;
    std::vector<Machine> m_machines; // in the order of their first seats
    std::optional<Machine> m_hostBeforeSeats;
    std::uint64_t m_nextSeq = 1;
    std::vector<std::string> m_sent; // own payloads, by number from 1
    std::size_t m_rolls = 0;         // fair rolls made
    std::optional<PendingRoll> m_pending;
    std::optional<Millis> m_deadline;
    SharedGame m_game;
    std::vector<RecordedMove> m_record;
    std::optional<Stop> m_stop;
};

} // namespace tumbo::net
