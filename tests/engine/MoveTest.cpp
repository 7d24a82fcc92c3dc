// SPDX-License-Identifier: GPL-3.0-or-later
#include "Move.h"

#include "support/SentenceName.h"

#include <gtest/gtest.h>

#include <string>

namespace tumbo {

// A move in a failure reads as its text.
inline void PrintTo(const Move& move, std::ostream* out)
{
    *out << '"' << moveText(move) << '"';
}

namespace test {
namespace {

// A name of ten four-byte characters.
std::string tenDice()
{
    std::string name;
    for (int i = 0; i < 10; ++i)
        name += "\xF0\x9F\x8E\xB2";
    return name;
}

struct WrittenMove
{
    const char* what;
    Move move;
    std::string text;
};

class MoveTextForm : public ::testing::TestWithParam<WrittenMove>
{
};

TEST_P(MoveTextForm, printsAsItsTextAndReadsBackAsItself)
{
    const WrittenMove& c = GetParam();
    EXPECT_EQ(c.text, moveText(c.move));
    const ParsedMove read = parseMove(c.text);
    ASSERT_TRUE(read.move.has_value()) << describe(read.error);
    EXPECT_EQ(c.move, *read.move);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, MoveTextForm,
    ::testing::Values(
        WrittenMove{"a pick of the first die", Move::pick(1), "pick 1"},
        WrittenMove{"a pick of the last die", Move::pick(5), "pick 5"},
        WrittenMove{"an unpick", Move::unpick(3), "unpick 3"},
        WrittenMove{"roll dice", Move::roll(), "roll"},
        WrittenMove{"double", Move::doubler(), "double"},
        WrittenMove{"an entry in an upper row", Move::enter(BoardRow::Ones), "enter Ones"},
        WrittenMove{"an entry in a lower row", Move::enter(BoardRow::ThreeOfAKind), "enter 3K"},
        WrittenMove{"an entry in the dumper row", Move::enter(BoardRow::Dumper), "enter Dumper"},
        WrittenMove{"new answering yes", Move::newGame(true), "new yes"},
        WrittenMove{"new answering no", Move::newGame(false), "new no"},
        WrittenMove{"the hand-over after a column", Move::next(), "next"},
        WrittenMove{"a pick of no players", Move::players({}), "players"},
        WrittenMove{"a pick of players", Move::players({"Ann", "Bob"}), "players Ann Bob"},
        WrittenMove{"names with spaces and percent signs", Move::players({"Ann Lee", "100%"}),
                    "players Ann%20Lee 100%25"},
        WrittenMove{"a name with a tab and a delete", Move::players({"a\tb\x7F"}),
                    "players a%09b%7F"},
        WrittenMove{"a name beyond ASCII stays as it is", Move::players({"J\xC3\xBCrgen"}),
                    "players J\xC3\xBCrgen"},
        WrittenMove{"the longest pick of players", Move::players(std::vector(6, tenDice())),
                    "players" + std::string(" ").append(tenDice()) + " " + tenDice() + " " +
                        tenDice() + " " + tenDice() + " " + tenDice() + " " + tenDice()}),
    sentence<WrittenMove>);

TEST(MovePlayers, takesTheBoxesAsPickPlayersFillsThem)
{
    const Move move = Move::players({"", "Ann", "", "Bartholomew Jones", "Cy", "Di", "Ed", "Fay"});
    EXPECT_EQ((std::vector<std::string>{"Ann", "Bartholome", "Cy", "Di"}), move.names);
}

TEST(MoveComparison, movesDifferInEveryField)
{
    EXPECT_NE(Move::pick(1), Move::pick(2));
    EXPECT_NE(Move::pick(1), Move::unpick(1));
    EXPECT_NE(Move::enter(BoardRow::Ones), Move::enter(BoardRow::Twos));
    EXPECT_NE(Move::newGame(true), Move::newGame(false));
    EXPECT_NE(Move::next(), Move::roll());
    EXPECT_NE(Move::players({"Ann"}), Move::players({"Ann", "Bob"}));
    EXPECT_EQ(Move::players({"Ann", "", "Bob"}), Move::players({"Ann", "Bob"}));
}

struct BadText
{
    const char* what;
    std::string text;
    MoveTextError error;
};

class MoveTextRejected : public ::testing::TestWithParam<BadText>
{
};

TEST_P(MoveTextRejected, isNoMoveAndSaysWhy)
{
    const BadText& c = GetParam();
    const ParsedMove read = parseMove(c.text);
    EXPECT_FALSE(read.move.has_value());
    EXPECT_EQ(c.error, read.error) << describe(read.error);
}

INSTANTIATE_TEST_SUITE_P(
    BadTexts, MoveTextRejected,
    ::testing::Values(BadText{"nothing", "", MoveTextError::Empty},
                      BadText{"an unknown word", "jump", MoveTextError::UnknownWord},
                      BadText{"a word in another case", "Roll", MoveTextError::UnknownWord},
                      BadText{"a leading space", " roll", MoveTextError::UnknownWord},
                      BadText{"a line ending", "roll\n", MoveTextError::UnknownWord},
                      BadText{"a trailing space", "roll ", MoveTextError::ExtraText},
                      BadText{"a doubled space", "pick  1", MoveTextError::ExtraText},
                      BadText{"two dice", "pick 1 2", MoveTextError::ExtraText},
                      BadText{"a hand-over with a seat", "next 2", MoveTextError::ExtraText},
                      BadText{"a pick without its die", "pick", MoveTextError::MissingArgument},
                      BadText{"an entry without its row", "enter", MoveTextError::MissingArgument},
                      BadText{"new without its answer", "new", MoveTextError::MissingArgument},
                      BadText{"die zero", "pick 0", MoveTextError::BadDie},
                      BadText{"die six", "unpick 6", MoveTextError::BadDie},
                      BadText{"a die as a word", "pick one", MoveTextError::BadDie},
                      BadText{"a die with a leading zero", "pick 01", MoveTextError::BadDie},
                      BadText{"a total row", "enter Grand", MoveTextError::BadRow},
                      BadText{"a row in lower case", "enter ones", MoveTextError::BadRow},
                      BadText{"a row code", "enter 1", MoveTextError::BadRow},
                      BadText{"an answer in upper case", "new YES", MoveTextError::BadAnswer},
                      BadText{"a name too long", "players Bartholomew", MoveTextError::BadName},
                      BadText{"a raw control byte", "players a\tb", MoveTextError::BadName},
                      BadText{"an escape in lower case", "players a%2fb", MoveTextError::BadName},
                      BadText{"an escape cut short", "players ab%2", MoveTextError::BadName},
                      BadText{"an escape of a plain byte", "players %41nn", MoveTextError::BadName},
                      BadText{"an escaped nothing", "players %", MoveTextError::BadName},
                      BadText{"a name that is no UTF-8", "players \xC3(", MoveTextError::BadName},
                      BadText{"a doubled space between names", "players Ann  Bob",
                              MoveTextError::ExtraText},
                      BadText{"seven names", "players a b c d e f g", MoveTextError::TooManyNames},
                      BadText{"a text longer than any move", "players " + std::string(300, 'a'),
                              MoveTextError::TooLong}),
    sentence<BadText>);

} // namespace
} // namespace test
} // namespace tumbo
