// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GameFixture.h"

#include <algorithm>

namespace tumbo::test {
namespace {

class Totals : public GameFixture
{
protected:
    // Needs the exact sound name. The tests rely on the log holding just the sounds of the latest
    // enter(), so ask before entering the next row.
    bool played(const std::string& name) const
    {
        const auto all = view.waitedSounds();
        return std::find(all.begin(), all.end(), name) != all.end();
    }
    int count(const std::vector<std::string>& log, const std::string& name) const
    {
        return static_cast<int>(std::count(log.begin(), log.end(), name));
    }
};

// One upper section played from Ones to Sixes. A roll is five faces, a space and five letters, one
// for each die; the totals are the texts expected in the cells.
struct UpperCase
{
    const char* name;
    const char* upperRolls[6]; // Ones to Sixes
    const char* upperTotal;
    const char* bonus;
    bool niceGame;
};

void PrintTo(const UpperCase& c, std::ostream* os)
{
    *os << c.name;
}

class UpperBonus : public Totals, public ::testing::WithParamInterface<UpperCase>
{
};

TEST_P(UpperBonus, followsTheUpperTotalAndThePar)
{
    const UpperCase& c = GetParam();
    start({"Ann"});
    std::vector<std::string> allSounds;
    for (int face = 1; face <= 6; ++face) {
        // Row codes 1 to 6 are Ones to Sixes, so the face serves as the code and, less one, as the
        // index of its roll.
        enter(rowFromCode(face), c.upperRolls[face - 1]);
        // Gathered after every entry, so that a cheer given too early or twice still shows in the
        // count at the end.
        const auto s = view.waitedSounds();
        allSounds.insert(allSounds.end(), s.begin(), s.end());
    }
    EXPECT_EQ(c.upperTotal, cell(1, BoardRow::Upper));
    EXPECT_EQ(c.bonus, cell(1, BoardRow::Bonus));
    EXPECT_EQ(c.niceGame ? 1 : 0, count(allSounds, "NiceG"));
    // Checked on the numbers, so the grand total must agree with its three parts whatever the
    // lower rows hold.
    EXPECT_EQ(score(1, BoardRow::Upper) + score(1, BoardRow::Lower) + score(1, BoardRow::Bonus),
              score(1, BoardRow::Grand));
}

// Par is three of the face in each row: 3 + 6 + 9 + 12 + 15 + 18 = 63. The first case has two
// ones, hence 62. The last scores 5 + 10 + 15 + 20 + 0 + 18 = 68, since 66612 has no five, so it
// passes 63 but misses par in Fives and gets the smaller bonus without the cheer.
const UpperCase upperCases[] = {
    {"sixty_two_earns_nothing",
     {"11456 gpgpg", "22213 gpgpg", "33312 gpgpg", "44412 gpgpg", "55512 gpgpg", "66612 gpgpg"},
     "62",
     "0",
     false},
    {"par_in_every_row_earns_sixty",
     {"11123 gpgpg", "22213 gpgpg", "33312 gpgpg", "44412 gpgpg", "55512 gpgpg", "66612 gpgpg"},
     "63",
     "60",
     true},
    {"sixty_eight_without_fives_earns_thirty_five",
     {"11111 gpgpg", "22222 gpgpg", "33333 gpgpg", "44444 gpgpg", "66612 gpgpg", "66612 gpgpg"},
     "68",
     "35",
     false},
};

INSTANTIATE_TEST_SUITE_P(Table, UpperBonus, ::testing::ValuesIn(upperCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Totals, parBonusIsCountedAndCheeredOnce)
{
    start({"Ann"});
    const char* rolls[] = {"11123 gpgpg", "22213 gpgpg", "33312 gpgpg",
                           "44412 gpgpg", "55512 gpgpg", "66661 gpgpg"};
    for (int face = 1; face <= 6; ++face)
        enter(rowFromCode(face), rolls[face - 1]);
    EXPECT_TRUE(played("NiceG"));
    // These entries make the totals be worked out again while the bonus already stands; it must be
    // neither added nor cheered a second time.
    enter(BoardRow::ThreeOfAKind, "66612 gpgpg");
    enter(BoardRow::Dumper, "66612 gpgpg");
    EXPECT_FALSE(played("NiceG"));
    EXPECT_EQ("60", cell(1, BoardRow::Bonus));
    // Four sixes lift the upper total to 3 + 6 + 9 + 12 + 15 + 24 = 69, and 66612 is worth 21 in
    // each of the two lower rows.
    EXPECT_EQ(69 + 60 + 21 + 21, score(1, BoardRow::Grand));
}

TEST_F(Totals, aDoubledPairOfOnesCountsAsPar)
{
    start({"Ann"});
    // The doubler must be clicked before the entry it is to double. Two ones then count 4, which
    // is over the par of 3.
    game.btnDoublerClick();
    enter(BoardRow::Ones, "11234 gpgpg");
    const char* rolls[] = {"22213 gpgpg", "33312 gpgpg", "44412 gpgpg", "55512 gpgpg",
                           "66612 gpgpg"};
    for (int face = 2; face <= 6; ++face)
        enter(rowFromCode(face), rolls[face - 2]);
    EXPECT_TRUE(played("NiceG"));
    EXPECT_EQ("60", cell(1, BoardRow::Bonus));
}

// Each roll holds its face once, so the rows score 1, 2, 3, 4 and 5. After Fours the best left is
// 10 + 25 + 30 = 65; after Fives it is 15 + 30 = 45, too little unless a doubler is still in hand.
TEST_F(Totals, outOfReachWarningCountsAnUnusedDoublerAsDoubling)
{
    struct Case
    {
        const char* name;
        bool doublerSpentFirst;
        bool warnedAtFives;
    } cases[] = {{"doubler_used", true, true}, {"doubler_kept", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start({c.name});
        if (c.doublerSpentFirst) {
            game.btnDoublerClick();
            // Straight is a lower row, so the doubler is gone without a change to the upper total.
            enter(BoardRow::Straight, "65432 gpgpg");
        }
        const char* rolls[] = {"12345 gpgpg", "23456 gpgpg", "34562 gpgpg", "45623 gpgpg"};
        for (int face = 1; face <= 4; ++face) {
            enter(rowFromCode(face), rolls[face - 1]);
            EXPECT_FALSE(played("YouMiss")) << "Best is still 65 or more after row " << face;
        }
        enter(BoardRow::Fives, "56123 gpgpg");
        EXPECT_EQ(c.warnedAtFives, played("YouMiss"));
        if (!c.doublerSpentFirst) {
            // Spending the doubler now halves the best upper total to 45.
            game.btnDoublerClick();
            enter(BoardRow::Straight, "65432 gpgpg");
            EXPECT_TRUE(played("YouMiss"));
        }
        // Both cases have had their warning by now, one at Fives and the other at the Straight.
        enter(BoardRow::Sixes, "61234 gpgpg");
        EXPECT_FALSE(played("YouMiss")) << "warned once a game";
    }
}

TEST_F(Totals, onlyTheSeatsInPlayGetTheirTotalsWritten)
{
    start({"Ann", "Bob", "Cy", "Di"});
    enter(BoardRow::Twos, "22213 gpgpg");
    for (int seat = 1; seat <= 4; ++seat) {
        // Two twos and a third make 6 for seat 1. The other seats in play have entered nothing and
        // still get a written "0", unlike the columns of seats 5 and 6.
        EXPECT_EQ(seat == 1 ? "6" : "0", cell(seat, BoardRow::Upper)) << seat;
        EXPECT_EQ(seat == 1 ? "6" : "0", cell(seat, BoardRow::Grand)) << seat;
        EXPECT_EQ("", cell(seat, BoardRow::Tumbo)) << "an empty Tumbo cell stays empty";
    }
    for (int seat = 5; seat <= 6; ++seat)
        EXPECT_EQ("", cell(seat, BoardRow::Grand)) << seat;
}

} // namespace
} // namespace tumbo::test
