// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Room.h"
#include "support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tumbo::test {
namespace {

using Phase = net::Table::Phase;

struct HonestCase
{
    const char* name;
    std::vector<MachinePlan> machines;
    unsigned seed;
};

class HonestTable : public ::testing::TestWithParam<HonestCase>
{
protected:
    TempWorkDir dir;
};

// Machines that keep to the protocol play the whole game, and every one of them ends with the
// same position, the same moves on the same dice, and its own game's board showing it.
TEST_P(HonestTable, playsAWholeGameToTheSameEndOnEveryMachine)
{
    Room room(GetParam().machines, GetParam().seed);
    room.seatEveryone();
    for (std::size_t m = 0; m < room.size(); ++m)
        ASSERT_EQ(room.machine(m).table->phase(), Phase::Playing) << m;
    room.playToTheEnd();

    const Machine& host = room.machine(0);
    ASSERT_EQ(host.table->phase(), Phase::Over);
    for (std::size_t m = 0; m < room.size(); ++m) {
        const Machine& machine = room.machine(m);
        EXPECT_TRUE(machine.stops.empty()) << m << ": " << net::sentence(machine.stops.front());
        EXPECT_EQ(machine.table->phase(), Phase::Over) << m;
        EXPECT_EQ(machine.table->game().position, host.table->game().position) << m;
        EXPECT_EQ(machine.table->record(), host.table->record()) << m;
        EXPECT_FALSE(machine.gameRefusedADrawnMove) << m;
        EXPECT_EQ(machine.game.position(), host.table->game().position) << m;
        EXPECT_TRUE(machine.game.state().GameIdle) << m;
    }
    // A whole game: every seat's column complete, each handed on once its stat board was seen.
    const GamePosition& end = host.table->game().position;
    for (int seat = 1; seat <= end.seatCount; ++seat)
        EXPECT_TRUE(columnComplete(end.seats[seat])) << seat;
    const std::vector<RecordedMove>& record = host.table->record();
    EXPECT_EQ(std::count_if(record.begin(), record.end(),
                            [](const RecordedMove& move) { return move.move == Move::next(); }),
              end.seatCount);
    EXPECT_EQ(record.back(), (RecordedMove{Move::next(), {}}));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, HonestTable,
    ::testing::Values(
        HonestCase{"twoMachines",
                   {{"ann@one.example/home", {{"Ann", SeatBy::Person}}, 1},
                    {"bob@two.example/desk", {{"Bob", SeatBy::Computer}}, 2}},
                   11},
        HonestCase{
            "twoMachinesPeopleAndComputersOnEach",
            {{"ann@one.example/home", {{"Ann", SeatBy::Person}, {"Robo", SeatBy::Computer}}, 3},
             {"bob@two.example/desk", {{"Bob", SeatBy::Computer}, {"Kim", SeatBy::Person}}, 4}},
            12},
        HonestCase{"threeMachines",
                   {{"ann@one.example/a", {{"Ann", SeatBy::Computer}}, 5},
                    {"bob@two.example/b", {{"Bob", SeatBy::Person}, {"Dee", SeatBy::Computer}}, 6},
                    {"cy@three.example/c", {{"Cy", SeatBy::Person}}, 7}},
                   13},
        HonestCase{"threeMachinesSixSeats",
                   {{"ann@one.example/a", {{"A1", SeatBy::Computer}, {"A2", SeatBy::Person}}, 8},
                    {"bob@two.example/b", {{"B1", SeatBy::Person}, {"B2", SeatBy::Computer}}, 9},
                    {"cy@three.example/c", {{"C1", SeatBy::Computer}, {"C2", SeatBy::Person}}, 10}},
                   14}),
    [](const auto& info) { return std::string(info.param.name); });

std::vector<MachinePlan> threeMachines(std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    return {{"ann@one.example/a", {{"Ann", SeatBy::Computer}}, a},
            {"bob@two.example/b", {{"Bob", SeatBy::Computer}}, b},
            {"cy@three.example/c", {{"Cy", SeatBy::Computer}}, c}};
}

std::vector<int> firstRollOf(const std::vector<MachinePlan>& plans)
{
    Room room(plans, 1);
    room.seatEveryone();
    const std::vector<RecordedMove>& record = room.machine(0).table->record();
    return record.empty() ? std::vector<int>{} : record.front().draws;
}

// However one machine draws its secret, the others' links take part in every roll: a machine
// that changes its own secret only changes the dice to others it cannot foresee.
TEST(FairTable, noMachineAloneChoosesARoll)
{
    TempWorkDir dir;
    const std::vector<int> dice = firstRollOf(threeMachines(1, 2, 3));
    ASSERT_EQ(dice.size(), 2U * DieCount);
    EXPECT_EQ(firstRollOf(threeMachines(1, 2, 3)), dice);
    EXPECT_NE(firstRollOf(threeMachines(9, 2, 3)), dice);
    EXPECT_NE(firstRollOf(threeMachines(1, 9, 3)), dice);
    EXPECT_NE(firstRollOf(threeMachines(1, 2, 9)), dice);
}

// A machine with no seat follows the game as it is played without taking part in the dice.
TEST(FairTable, aMachineWithoutSeatsWatchesTheWholeGame)
{
    TempWorkDir dir;
    Room room({{"ann@one.example/a", {{"Ann", SeatBy::Computer}}, 1},
               {"bob@two.example/b", {{"Bob", SeatBy::Computer}}, 2},
               {"eve@three.example/e", {}, 3}},
              5);
    room.seatEveryone();
    room.playToTheEnd();
    const Machine& watcher = room.machine(2);
    EXPECT_TRUE(watcher.stops.empty());
    EXPECT_EQ(watcher.table->phase(), Phase::Over);
    EXPECT_EQ(watcher.table->record(), room.machine(0).table->record());
    EXPECT_EQ(watcher.game.position(), room.machine(0).table->game().position);
}

TEST(FairTable, chatReachesTheOthersWithTheSendersSeat)
{
    TempWorkDir dir;
    Room room(threeMachines(1, 2, 3), 1);
    room.seatEveryone();
    room.take(1, room.machine(1).table->chat("Good\nluck!", room.now()));
    room.deliverAll();
    const std::vector<net::ChatLine> heard = {{2, "Good luck!"}};
    EXPECT_EQ(room.machine(0).heard, heard);
    EXPECT_EQ(room.machine(2).heard, heard);
    EXPECT_EQ(room.machine(1).table->chat("  ", room.now()).refused,
              (net::Refused{net::Refused::Kind::BadText, net::Illegal::NoTurn}));
}

// The local players are held to the same rules as the others' payloads, before anything is sent.
TEST(FairTable, refusesALocalMoveItWouldRefuseFromAnotherMachine)
{
    TempWorkDir dir;
    Room room(threeMachines(1, 2, 3), 1);
    room.seatEveryone();
    net::Table& host = *room.machine(0).table;
    net::Table& guest = *room.machine(1).table;
    using Kind = net::Refused::Kind;
    const net::TableStep notYours = guest.play(Move::roll(), room.now());
    ASSERT_TRUE(notYours.refused);
    EXPECT_EQ(notYours.refused->kind, Kind::NotYourSeat);
    EXPECT_TRUE(notYours.send.empty());
    const net::TableStep unpick = host.play(Move::unpick(1), room.now());
    ASSERT_TRUE(unpick.refused);
    EXPECT_EQ(*unpick.refused, (net::Refused{Kind::Rules, net::Illegal::PickIsFinal}));
    room.take(0, host.play(Move::pick(1), room.now()));
    // The roll waits for its links: nothing more is taken from the roller until they are in.
    const net::TableStep rolled = host.play(Move::roll(), room.now());
    ASSERT_FALSE(rolled.refused);
    EXPECT_EQ(host.play(Move::roll(), room.now()).refused->kind, Kind::WaitingForDice);
    room.take(0, rolled);
    room.deliverAll();
    EXPECT_FALSE(host.play(Move::roll(), room.now()).refused);
}

// A machine that came back is sent what it lacks of every other machine's payloads, and of no
// other machine's.
TEST(FairTable, answersAResumeWithWhatTheAskerLacks)
{
    TempWorkDir dir;
    Room room(threeMachines(1, 2, 3), 1);
    room.seatEveryone();
    net::Table& host = *room.machine(0).table;
    const net::TableStep answer = host.receive(
        {"bob@two.example/b", "tumbo 1 resume\nseq 3\nhave ann@one.example/a 1\nhave cy@x 0"},
        room.now());
    EXPECT_FALSE(answer.stop);
    // The host's seats (1) were had; its commit and first reveal go to the asker alone.
    ASSERT_EQ(answer.send.size(), 2U);
    for (const net::Outgoing& out : answer.send)
        EXPECT_EQ(out.to, "bob@two.example/b");
    EXPECT_EQ(net::parsePayload(answer.send[0].payload).payload->kind, net::Payload::Kind::Commit);
    EXPECT_EQ(net::parsePayload(answer.send[1].payload).payload->kind, net::Payload::Kind::Reveal);
}

} // namespace
} // namespace tumbo::test
