// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Room.h"
#include "support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace tumbo::test {
namespace {

using net::Payload;
using Kind = Payload::Kind;

// Rewrites the first payload that matches, and lets every other one through as it was.
Tamper onFirst(std::function<bool(const Payload&)> matches,
               std::function<std::vector<std::string>(Payload, const std::string&)> rewrite)
{
    // Shared because std::function copies its target: each copy of the tamper must see the same
    // flag, and a bool captured by value could not be set in a lambda that is not mutable.
    auto done = std::make_shared<bool>(false);
    return [=](const Payload& payload, const std::string& text) -> std::vector<std::string> {
        if (*done || !matches(payload))
            return {text};
        *done = true;
        // The returned list is what goes out in place of the one text: two entries send two
        // messages, and an empty list sends none.
        return rewrite(payload, text);
    };
}

// Sends nothing more from the first payload that matches on: the machine has gone quiet.
Tamper silentFrom(std::function<bool(const Payload&)> matches)
{
    // Held by pointer for the same reason as in onFirst. Once set it stays set, so later payloads
    // are dropped whether they match or not.
    auto quiet = std::make_shared<bool>(false);
    return [=](const Payload& payload, const std::string& text) -> std::vector<std::string> {
        *quiet = *quiet || matches(payload);
        return *quiet ? std::vector<std::string>{} : std::vector{text};
    };
}

using Match = std::function<bool(const Payload&)>;

// The first payload that matches, changed, and sent with its number.
Tamper changing(Match matches, std::function<void(Payload&)> change)
{
    // The payload arrives by value, so the change works on a copy and the sender's own record is
    // untouched. The sequence number stays as it was unless the change alters it, so a case tests
    // its own fault and not the numbering.
    return onFirst(std::move(matches), [change](Payload payload, const std::string&) {
        change(payload);
        return std::vector{net::payloadText(payload)};
    });
}

// The first payload that matches, sent as another text.
Tamper replacing(Match matches, std::function<std::string(const Payload&)> text)
{
    // Unlike changing, this takes the text as it is, which lets a case send something that
    // payloadText would not produce.
    return onFirst(std::move(matches), [text](Payload payload, const std::string&) {
        return std::vector{text(payload)};
    });
}

Match kindIs(Kind kind)
{
    return [kind](const Payload& payload) { return payload.kind == kind; };
}

// Looks at the move and not at the payload's kind, so it finds a hand-over in whichever kind of
// payload carries it. The first test keeps payloads without a move from being dereferenced.
bool isHandOver(const Payload& payload)
{
    return payload.move && payload.move->kind == Move::Kind::Next;
}

// The reveal for roll 1 passes, so the fault falls after the game has started and the others have
// accepted a first link.
bool isLaterReveal(const Payload& payload)
{
    return payload.kind == Kind::Reveal && payload.roll >= 2;
}

// The same number, another payload.
std::string instead(const Payload& sent, Payload other)
{
    // Keeping the number makes the replacement the next message in sequence; otherwise the
    // receivers would stop for the numbering before judging the content.
    other.seq = sent.seq;
    return net::payloadText(other);
}

// Sets only the kind and the move. The sequence number and, where a case needs it, the digest are
// filled in by the caller.
Payload plainMove(const Move& move)
{
    Payload payload;
    payload.kind = Kind::Move;
    payload.move = move;
    return payload;
}

// One way of breaking the protocol and the sentence it must lead to.
struct FaultCase
{
    const char* name;
    // Counts from 0 while seats count from 1: with one seat to a machine, hostile 1 is named as
    // seat 2 in the sentence.
    std::size_t hostile; // the machine that breaks the protocol
    bool chats;          // it says something while the first seat plays, which the tamper sees
    bool waits;          // the others wait until the link is overdue
    // A factory and not a finished Tamper, because a tamper remembers that it has fired; each run
    // gets one with a fresh flag.
    std::function<Tamper()> tamper;
    const char* sentence; // what every other machine says
};

class FaultyTable : public ::testing::TestWithParam<FaultCase>
{
protected:
    TempWorkDir dir;
};

// One machine breaks the protocol; every other machine stops the game at once with the same
// sentence, naming the seat of the machine that did it, and its own game took nothing of it.
TEST_P(FaultyTable, stopsWithOneSentenceNamingTheSeat)
{
    Room room({{"ann@one.example/a", {{"Ann", SeatBy::Computer}}, 1},
               {"bob@two.example/b", {{"Bob", SeatBy::Person}}, 2},
               {"cy@three.example/c", {{"Cy", SeatBy::Computer}}, 3}},
              7);
    const std::size_t hostile = GetParam().hostile;
    // Installed before the seats are given, so that the tamper also sees the commit, which some
    // cases change or hold back.
    room.machine(hostile).tamper = GetParam().tamper();
    room.seatEveryone();
    if (GetParam().chats) {
        // Sent through the table like an ordinary chat, so it uses up the machine's next number,
        // which the replacement then inherits.
        room.take(hostile, room.machine(hostile).table->chat("hello", room.now()));
        room.deliverAll();
    }
    // Returns early in practice for a stopped game; the number bounds the steps so that a table
    // which fails to stop cannot run on.
    room.playToTheEnd(2000);
    if (GetParam().waits) {
        // Asks some machine other than the hostile one: with three machines, hostile 2 gives (2 +
        // 1) % 3 = 0.
        const std::optional<net::Waiting> waiting =
            room.machine((hostile + 1) % room.size()).table->waiting(room.now());
        ASSERT_TRUE(waiting);
        EXPECT_EQ(waiting->seat, static_cast<int>(hostile + 1));
        // Time must still be left here, which shows that the wait was reported before it ran out.
        // Moving the clock on by 60000 and ticking then turns the wait into a stop.
        EXPECT_GT(waiting->left, 0);
        room.advance(60000);
        room.tickAll();
    }
    for (std::size_t m = 0; m < room.size(); ++m) {
        if (m == hostile)
            continue;
        const Machine& machine = room.machine(m);
        // Exactly one stop: later messages or ticks must not report the fault again.
        ASSERT_EQ(machine.stops.size(), 1U) << "machine " << m;
        EXPECT_EQ(net::sentence(machine.stops.front()), GetParam().sentence) << "machine " << m;
        EXPECT_EQ(machine.table->phase(), net::Table::Phase::Stopped);
        // The machine's own board and the table's shared game must still match, so the faulty
        // message reached neither of them alone.
        EXPECT_EQ(machine.game.position(), machine.table->game().position) << "machine " << m;
        EXPECT_FALSE(machine.gameRefusedADrawnMove);
    }
}

// Bits are flipped with xor, so the changed byte differs whatever it held. A wrong anchor in the
// commit is noticed only when a link is revealed, hence the same sentence as for a wrong link. The
// chat cases replace a message sent while seat 1 plays, which gives machines 1 and 2 a payload at
// a moment when they have no move to make. The silent cases are the ones that wait, since nothing
// arrives that could be judged.
INSTANTIATE_TEST_SUITE_P(
    Runs, FaultyTable,
    ::testing::Values(
        FaultCase{"wrongLink", 1, false, false,
                  [] { return changing(isLaterReveal, [](Payload& p) { p.link[0] ^= 1; }); },
                  "Seat 2's machine revealed a link that does not match its chain."},
        FaultCase{
            "linkOfAnotherChainThanCommitted", 2, false, false,
            [] { return changing(kindIs(Kind::Commit), [](Payload& p) { p.anchor[5] ^= 0x80; }); },
            "Seat 3's machine revealed a link that does not match its chain."},
        FaultCase{"forgedMove", 1, false, false,
                  [] {
                      // Matches a move of either kind, so it strikes at the first one seat 2
                      // makes. Taking back a pick is refused in an ordinary turn as well, so the
                      // outcome does not depend on the position reached.
                      return replacing(
                          [](const Payload& p) {
                              return p.kind == Kind::Move || p.kind == Kind::Keep;
                          },
                          [](const Payload& p) { return instead(p, plainMove(Move::unpick(1))); });
                  },
                  "Seat 2's machine sent a move the rules refuse."},
        FaultCase{"rollOnItsOwnDice", 0, false, false,
                  [] {
                      // Keeps the move and its number but sends it as a plain move, without the
                      // dice a keep carries. A roll has to come as a keep, so the others refuse
                      // it.
                      return replacing(kindIs(Kind::Keep), [](const Payload& p) {
                          return instead(p, plainMove(*p.move));
                      });
                  },
                  "Seat 1's machine sent a move the rules refuse."},
        FaultCase{"handOverOnItsOwnDice", 0, false, false,
                  [] {
                      // The same fault for next, which also brings a roll when the game goes on;
                      // the match is on the move because the kind is what gets replaced.
                      return replacing(isHandOver, [](const Payload& p) {
                          return instead(p, plainMove(*p.move));
                      });
                  },
                  "Seat 1's machine sent a move the rules refuse."},
        FaultCase{"moveOutOfTurn", 1, true, false,
                  [] {
                      // Pick is an ordinary move, but seat 1 is playing, so the turn is checked
                      // and named as the fault.
                      return replacing(kindIs(Kind::Chat), [](const Payload& p) {
                          return instead(p, plainMove(Move::pick(1)));
                      });
                  },
                  "Seat 2's machine moved out of turn."},
        FaultCase{"replayedPayload", 1, false, false,
                  [] {
                      // The first copy is accepted and uses up its number, so the second,
                      // identical one arrives with a number already taken.
                      return onFirst(isLaterReveal, [](Payload, const std::string& text) {
                          return std::vector{text, text};
                      });
                  },
                  "Seat 2's machine sent a message out of sequence."},
        FaultCase{"skippedNumber", 2, false, false,
                  [] { return changing(isLaterReveal, [](Payload& p) { ++p.seq; }); },
                  "Seat 3's machine sent a message out of sequence."},
        FaultCase{
            "digestOfAnotherGame", 1, false, false,
            [] { return changing(kindIs(Kind::Move), [](Payload& p) { p.digest[31] ^= 1; }); },
            "Seat 2's machine holds a different game."},
        FaultCase{"rollFromAnotherGame", 0, false, false,
                  [] { return changing(kindIs(Kind::Keep), [](Payload& p) { p.digest[0] ^= 1; }); },
                  "Seat 1's machine holds a different game."},
        FaultCase{"keepOfOtherDice", 1, false, false,
                  [] {
                      // Switches to a text that is sure to differ: "1" becomes "2", and anything
                      // else becomes "1".
                      return changing(kindIs(Kind::Keep),
                                      [](Payload& p) { p.dice = p.dice == "1" ? "2" : "1"; });
                  },
                  "Seat 2's machine holds a different game."},
        FaultCase{"withheldLink", 1, false, true, [] { return silentFrom(isLaterReveal); },
                  "Seat 2's machine withheld its link and is gone."},
        FaultCase{"withheldAnchor", 2, false, true, [] { return silentFrom(kindIs(Kind::Commit)); },
                  "Seat 3's machine withheld its link and is gone."},
        FaultCase{"linkForAnotherRoll", 1, false, false,
                  [] { return changing(isLaterReveal, [](Payload& p) { ++p.roll; }); },
                  "Seat 2's machine sent a message out of place."},
        FaultCase{"seatsFromAGuest", 1, true, false,
                  [] {
                      // Seats may come from the host alone, and machine 1 is a guest; the payload
                      // is readable, so it is its place and not its form that is refused.
                      return replacing(kindIs(Kind::Chat), [](const Payload& p) {
                          Payload seats;
                          seats.kind = Kind::Seats;
                          seats.game = std::string(32, 'a');
                          seats.seats = {{"bob@two.example/b", "Bob"}};
                          return instead(p, seats);
                      });
                  },
                  "Seat 2's machine sent a message out of place."},
        FaultCase{"oversizedPayload", 1, true, false,
                  [] {
                      // The filler alone has MaxPayloadBytes characters, so with the lines before
                      // it the text is over the limit.
                      return replacing(kindIs(Kind::Chat), [](const Payload& p) {
                          return "tumbo 1 chat\nseq " + std::to_string(p.seq) + "\ntext " +
                                 std::string(net::MaxPayloadBytes, 'x');
                      });
                  },
                  "Seat 2's machine sent a message that cannot be read."},
        FaultCase{"malformedPayload", 2, true, false,
                  [] {
                      // A move without its digest line, so it fails when it is read and never
                      // reaches the rules.
                      return replacing(kindIs(Kind::Chat), [](const Payload& p) {
                          return "tumbo 1 move\nseq " + std::to_string(p.seq) + "\nmove roll";
                      });
                  },
                  "Seat 3's machine sent a message that cannot be read."},
        FaultCase{"leftMidGame", 1, true, false,
                  [] {
                      // A proper goodbye in sequence still ends the game for the others, with a
                      // sentence of its own.
                      return replacing(kindIs(Kind::Chat), [](const Payload& p) {
                          Payload bye;
                          bye.kind = Kind::Bye;
                          return instead(p, bye);
                      });
                  },
                  "Seat 2's machine left the game."}),
    [](const auto& info) { return std::string(info.param.name); });

const std::string Bob = "bob@two.example/b";

std::string chatNumbered(std::uint64_t seq)
{
    return "tumbo 1 chat\nseq " + std::to_string(seq) + "\ntext hi";
}

// Two machines already past the seating, for tests that hand payloads straight to a table. Machine
// 0 is the host and seat 1; Bob is seat 2.
class SeatedTable : public ::testing::Test
{
protected:
    TempWorkDir dir;
    Room room{{{"ann@one.example/a", {{"Ann", SeatBy::Computer}}, 1},
               {Bob, {{"Bob", SeatBy::Computer}}, 2}},
              3};
    void SetUp() override { room.seatEveryone(); }
    net::Table& host() { return *room.machine(0).table; }
};

// A flood is cut off at the table's bound within a second, before its payloads are read; the
// same number of payloads spread over more than a second is no flood.
TEST_F(SeatedTable, stopsAFloodAtItsBound)
{
    // Bob's machine has sent its commit (1) and first reveal (2).
    std::uint64_t seq = 3;
    // Starts five seconds on, so the messages exchanged while seating do not count toward the same
    // second.
    const net::Millis start = room.now() + 5000;
    // The last of these arrives at 39 * 26 = 1014 ms, just over a second after the first, so 40
    // payloads at this pace must pass.
    for (int n = 0; n < 40; ++n)
        ASSERT_FALSE(host().receive({Bob, chatNumbered(seq++)}, start + n * 26).stop) << n;
    // With the one at 1014 ms these make 40 payloads since the first second ended, and still none
    // may stop the table. The next one, at the same instant, is the one too many.
    for (int n = 0; n < 39; ++n)
        ASSERT_FALSE(host().receive({Bob, chatNumbered(seq++)}, start + 1100).stop) << n;
    const net::TableStep flooded = host().receive({Bob, chatNumbered(seq++)}, start + 1100);
    ASSERT_TRUE(flooded.stop);
    EXPECT_EQ(net::sentence(*flooded.stop),
              "Seat 2's machine sent more messages than the table takes.");
    // The payload that crosses the bound is a valid chat, so an empty list shows that it was not
    // passed on.
    EXPECT_TRUE(flooded.heard.empty());
}

// What comes from an address with no seat is not read and changes nothing, whatever it is.
TEST_F(SeatedTable, ignoresEveryPayloadFromAnAddressWithoutASeat)
{
    const std::string eve = "eve@evil.example/x";
    // One oversized text and four well-formed kinds, among them a goodbye and a seating that would
    // matter if they came from a seat. Each is delivered on its own.
    for (const std::string& payload :
         {std::string(100000, 'x'),
          std::string("tumbo 1 move\nseq 1\nmove roll\ndigest ") + std::string(64, '0'),
          std::string("tumbo 1 bye\nseq 1"), std::string("tumbo 1 chat\nseq 1\ntext hi"),
          std::string("tumbo 1 seats\nseq 1\ngame ") + std::string(32, 'a') + "\nseat " + eve +
              " Eve"}) {
        room.inject(eve, payload);
        room.deliverAll();
    }
    // Its own address, as if the room echoed a payload this machine did not send, is no other.
    EXPECT_FALSE(host().receive({"ann@one.example/a", "tumbo 1 bye\nseq 99"}, room.now()).stop);
    // Playing on to the end proves that nothing was left behind: a disturbed sequence or position
    // would stop one of the tables on the way.
    room.playToTheEnd();
    for (std::size_t m = 0; m < room.size(); ++m) {
        EXPECT_TRUE(room.machine(m).stops.empty()) << m;
        EXPECT_TRUE(room.machine(m).heard.empty()) << m;
        EXPECT_EQ(room.machine(m).table->phase(), net::Table::Phase::Over) << m;
    }
}

// A completed column is handed on by its own seat's machine alone, and before anything else: a
// hand-over from another machine is out of turn, another move from the seat's is refused.
struct HandOverCase
{
    const char* name;
    bool fromTheSeat; // sent by the machine of the seat whose column completed
    Move move;
    // The end of the expected sentence; the test puts the seat of the sending machine in front of
    // it.
    const char* fault;
};

// Leaves the seating to the test, which then plays on until a column is complete.
class HandOverTable : public ::testing::TestWithParam<HandOverCase>
{
protected:
    TempWorkDir dir;
    Room room{{{"ann@one.example/a", {{"Ann", SeatBy::Computer}}, 1},
               {Bob, {{"Bob", SeatBy::Person}}, 2}},
              3};
};

TEST_P(HandOverTable, takesOnlyTheCompletedSeatsHandOver)
{
    room.seatEveryone();
    ASSERT_TRUE(room.playToAHandOver());
    // A reference to the table's live game, so the digest further down is taken from the position
    // at the hand-over.
    const net::SharedGame& game = room.machine(0).table->game();
    const int seat = game.position.currentSeat;
    ASSERT_TRUE(columnComplete(game.position.seats[seat]));
    // From the seat's number to the machine's index, with one seat to a machine: seat 2 is machine
    // 1. With two machines, 1 - owner is the other one.
    const std::size_t owner = static_cast<std::size_t>(seat - 1);
    const std::size_t from = GetParam().fromTheSeat ? owner : 1 - owner;
    // The machine that receives the message; it judges, so its stops are the ones examined.
    const Machine& judge = room.machine(1 - from);

    // The local players are held to the same, before anything is sent.
    const net::TableStep local = room.machine(from).table->play(GetParam().move, room.now());
    // A machine may not make the move for its own players either. The kind tells the two cases
    // apart: NotYourSeat for the other machine's seat, Rules for the wrong move from the right
    // seat.
    ASSERT_TRUE(local.refused);
    EXPECT_TRUE(local.send.empty());
    EXPECT_EQ(local.refused->kind,
              GetParam().fromTheSeat ? net::Refused::Kind::Rules : net::Refused::Kind::NotYourSeat);

    // The local table has just refused to send this, so the payload is built by hand. It gets the
    // sender's next number and the digest of the current game, leaving the move itself as the only
    // thing to object to.
    Payload payload = plainMove(GetParam().move);
    payload.seq = room.machine(from).lastSeq + 1;
    payload.digest = net::digestOf(openSslSha256, game);
    room.inject(room.machine(from).address, net::payloadText(payload));
    room.deliverAll();
    ASSERT_EQ(judge.stops.size(), 1U);
    EXPECT_EQ(net::sentence(judge.stops.front()),
              "Seat " + std::to_string(from + 1) + "'s machine " + GetParam().fault);
    // The hand-over is still due, so the refused move changed nothing in the judge's game.
    EXPECT_TRUE(judge.table->game().handOverDue);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, HandOverTable,
    ::testing::Values(HandOverCase{"handOverFromAnotherMachine", false, Move::next(),
                                   "moved out of turn."},
                      HandOverCase{"rollInsteadOfTheHandOver", true, Move::roll(),
                                   "sent a move the rules refuse."},
                      HandOverCase{"entryInsteadOfTheHandOver", true, Move::enter(BoardRow::Ones),
                                   "sent a move the rules refuse."}),
    [](const auto& info) { return std::string(info.param.name); });

// Before the seats are ordered a guest hears the host alone; the host hears offers alone.
TEST(TableLobby, takesOffersOnlyAsTheHostAndSeatsOnlyFromTheHost)
{
    TempWorkDir dir;
    // The seats are deliberately not given here, so both tables are still in the lobby.
    Room room({{"ann@one.example/a", {{"Ann", SeatBy::Computer}}, 1},
               {Bob, {{"Bob", SeatBy::Computer}}, 2}},
              1);
    net::Table& host = *room.machine(0).table;
    net::Table& guest = *room.machine(1).table;
    // An empty name, one of eleven letters, and one that is not valid UTF-8: the byte C3 opens a
    // two-byte sequence, and the bracket after it cannot continue one. Each is refused locally and
    // nothing is sent.
    for (const std::string& name :
         {std::string(), std::string("Abcdefghijk"), std::string("\xC3(")}) {
        const net::TableStep offered = guest.offer({"Bob", name});
        ASSERT_TRUE(offered.refused) << name;
        EXPECT_EQ(offered.refused->kind, net::Refused::Kind::BadSeats) << name;
        EXPECT_TRUE(offered.send.empty());
    }
    // A hello carries no sequence number, so a machine can offer again. Bob's second offer
    // replaces his first, and Kim is gone from the list expected below.
    EXPECT_FALSE(host.receive({"eve@x", "tumbo 1 hello\nnames Eve"}, 0).stop);
    EXPECT_FALSE(host.receive({Bob, "tumbo 1 hello\nnames Bob Kim"}, 0).stop);
    EXPECT_FALSE(host.receive({Bob, "tumbo 1 hello\nnames Bob"}, 0).stop);
    const std::vector<std::pair<std::string, std::vector<std::string>>> offers = {
        {"eve@x", {"Eve"}}, {Bob, {"Bob"}}};
    EXPECT_EQ(host.offers(), offers);
    // A seat nobody offered is not given.
    EXPECT_EQ(host.arrange(std::string(32, 'a'), {{Bob, "Kim"}}, 0).refused->kind,
              net::Refused::Kind::BadSeats);
    // Used twice unchanged, so the sender's address is all that differs between the two calls
    // below.
    const std::string seats = "tumbo 1 seats\nseq 1\ngame " + std::string(32, 'a') +
                              "\nseat ann@one.example/a Ann\nseat " + Bob + " Bob";
    // Ignored without a stop: a stranger must not be able to seat the guest, nor to end its lobby.
    EXPECT_FALSE(guest.receive({"eve@x", seats}, 0).stop);
    EXPECT_EQ(guest.phase(), net::Table::Phase::Lobby);
    EXPECT_FALSE(guest.receive({"ann@one.example/a", seats}, 0).stop);
    EXPECT_EQ(guest.phase(), net::Table::Phase::Committing);
}

} // namespace
} // namespace tumbo::test
