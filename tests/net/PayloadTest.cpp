// SPDX-License-Identifier: GPL-3.0-or-later
#include "Payload.h"
#include "support/OpenSslSha.h"

#include <gtest/gtest.h>

#include <string>

namespace tumbo::test {
namespace {

using net::Payload;
using net::PayloadError;

// Checks the strict reading of the line-based text payloads that machines exchange, and of the
// addresses named in them. A table of texts goes through one parameterized test: a valid text must
// parse and print back byte for byte, an invalid one must give exactly the listed error and no
// payload. Two plain tests then cover what a table row can't show, namely that unknown fields and
// kinds are tolerated, and where the bounds of an address lie. The hash and the game id below are
// shared by the rows as well-formed values: 64 and 32 lower-case hex digits.
const std::string Hex = net::hexOf(openSslSha256("x"));
const std::string Game = "0123456789abcdef0123456789abcdef";

struct ReadCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores, as GoogleTest demands.
    const char* name;
    std::string text;
    std::optional<PayloadError> error; // none: the text reads, and prints back as itself
};

// Instantiated under the prefix "Texts", its cases run as the suite "Texts/PayloadRead", so the
// plain TEST that uses the same suite name further down does not clash with this fixture.
class PayloadRead : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(PayloadRead, readsStrictly)
{
    const net::ParsedPayload read = net::parsePayload(GetParam().text);
    // A refused text has nothing to print back, so this branch ends the test before the payload is
    // dereferenced.
    if (GetParam().error) {
        EXPECT_FALSE(read.payload);
        EXPECT_EQ(read.error, *GetParam().error) << net::describe(read.error);
        return;
    }
    ASSERT_TRUE(read.payload) << net::describe(read.error);
    // The round trip catches what a successful parse alone would hide: a dropped field, a changed
    // order, or a name such as "Bob%20Z" printed without its escape. For the "emote" row it also
    // means that the word of an unknown kind survives.
    EXPECT_EQ(net::payloadText(*read.payload), GetParam().text);
}

// Each refused row expects one particular error, so the rows also pin which check wins. A chat
// text of 201 bytes is a BadField, but one of 5000 is TooLong for the payload as a whole. A line
// end after the last field is a BadLine, since it opens an empty line. In the notUtf8 row, C3
// announces a two-byte character that "(" can't complete. Of the kinds that read, hello alone goes
// without a seq line; a bye without one is a MissingField.
INSTANTIATE_TEST_SUITE_P(
    Texts, PayloadRead,
    ::testing::Values(
        ReadCase{"hello", "tumbo 1 hello\nnames Ann Bob%20Z", std::nullopt},
        ReadCase{"seats",
                 "tumbo 1 seats\nseq 1\ngame " + Game +
                     "\nseat ann@a.example/x Ann\nseat bob@b.example Bob",
                 std::nullopt},
        ReadCase{"commit", "tumbo 1 commit\nseq 2\nanchor " + Hex + "\nlength 512", std::nullopt},
        ReadCase{"keep", "tumbo 1 keep\nseq 3\nroll 2\nmove roll\ndice 135\ndigest " + Hex,
                 std::nullopt},
        ReadCase{"reveal", "tumbo 1 reveal\nseq 4\nroll 2\nlink " + Hex, std::nullopt},
        ReadCase{"move", "tumbo 1 move\nseq 5\nmove enter FH\ndigest " + Hex, std::nullopt},
        ReadCase{"chat", "tumbo 1 chat\nseq 6\ntext Good luck, all!", std::nullopt},
        ReadCase{"bye", "tumbo 1 bye\nseq 7", std::nullopt},
        ReadCase{"resume", "tumbo 1 resume\nseq 8\nhave ann@a.example 0\nhave bob@b 12",
                 std::nullopt},
        ReadCase{"kindOfALaterVersion", "tumbo 1 emote\nseq 9", std::nullopt},
        ReadCase{"empty", "", PayloadError::BadHeader},
        ReadCase{"otherGame", "chess 1 move\nseq 1", PayloadError::BadHeader},
        ReadCase{"newerVersion", "tumbo 2 move\nseq 1", PayloadError::NewerVersion},
        ReadCase{"versionZero", "tumbo 0 move\nseq 1", PayloadError::BadHeader},
        ReadCase{"upperCaseKind", "tumbo 1 Move\nseq 1", PayloadError::BadHeader},
        ReadCase{"tooLong", "tumbo 1 chat\nseq 1\ntext " + std::string(5000, 'a'),
                 PayloadError::TooLong},
        ReadCase{"controlByte", "tumbo 1 chat\nseq 1\ntext a\tb", PayloadError::NotText},
        ReadCase{"carriageReturn", "tumbo 1 bye\r\nseq 1", PayloadError::NotText},
        ReadCase{"notUtf8", "tumbo 1 chat\nseq 1\ntext \xC3(", PayloadError::NotText},
        ReadCase{"lineWithoutValue", "tumbo 1 bye\nseq", PayloadError::BadLine},
        ReadCase{"trailingLineEnd", "tumbo 1 bye\nseq 1\n", PayloadError::BadLine},
        ReadCase{"tooManyLines",
                 "tumbo 1 bye\nseq 1" +
                     [] {
                         // Sixteen further fields after the header and seq make 18 lines. Their
                         // name is unknown and repeated, yet the error expected is the one for the
                         // number of lines.
                         std::string lines;
                         for (int i = 0; i < 16; ++i)
                             lines += "\nzz 1";
                         return lines;
                     }(),
                 PayloadError::TooManyLines},
        ReadCase{"noSequence", "tumbo 1 bye", PayloadError::MissingField},
        ReadCase{"sequenceZero", "tumbo 1 bye\nseq 0", PayloadError::BadField},
        ReadCase{"sequenceLeadingZero", "tumbo 1 bye\nseq 01", PayloadError::BadField},
        ReadCase{"sequenceTwice", "tumbo 1 bye\nseq 1\nseq 2", PayloadError::RepeatedField},
        ReadCase{"hugeSequence", "tumbo 1 bye\nseq 99999999999999999999", PayloadError::BadField},
        ReadCase{"noNames", "tumbo 1 hello\nnames ", PayloadError::BadField},
        ReadCase{"sevenNames", "tumbo 1 hello\nnames a b c d e f g", PayloadError::BadField},
        ReadCase{"nameTooLong", "tumbo 1 hello\nnames Abcdefghijk", PayloadError::BadField},
        ReadCase{"badGameId", "tumbo 1 seats\nseq 1\ngame 0123\nseat a@b Ann",
                 PayloadError::BadField},
        ReadCase{"seatWithoutName", "tumbo 1 seats\nseq 1\ngame " + Game + "\nseat a@b",
                 PayloadError::BadField},
        ReadCase{"seatWithTwoNames", "tumbo 1 seats\nseq 1\ngame " + Game + "\nseat a@b Ann Bob",
                 PayloadError::BadField},
        ReadCase{"noSeats", "tumbo 1 seats\nseq 1\ngame " + Game, PayloadError::BadField},
        ReadCase{"shortAnchor", "tumbo 1 commit\nseq 1\nanchor abc\nlength 512",
                 PayloadError::BadField},
        ReadCase{"chainTooLong", "tumbo 1 commit\nseq 1\nanchor " + Hex + "\nlength 4097",
                 PayloadError::BadField},
        ReadCase{"noMove", "tumbo 1 keep\nseq 1\nroll 1\nmove jump\ndice 1\ndigest " + Hex,
                 PayloadError::BadField},
        ReadCase{"diceOutOfOrder", "tumbo 1 keep\nseq 1\nroll 1\nmove roll\ndice 31\ndigest " + Hex,
                 PayloadError::BadField},
        ReadCase{"dieSix", "tumbo 1 keep\nseq 1\nroll 1\nmove roll\ndice 6\ndigest " + Hex,
                 PayloadError::BadField},
        ReadCase{"noDigest", "tumbo 1 move\nseq 1\nmove roll", PayloadError::MissingField},
        ReadCase{"upperCaseLink", "tumbo 1 reveal\nseq 1\nroll 1\nlink " + std::string(64, 'A'),
                 PayloadError::BadField},
        ReadCase{"emptyChat", "tumbo 1 chat\nseq 1\ntext ", PayloadError::BadField},
        ReadCase{"longChat", "tumbo 1 chat\nseq 1\ntext " + std::string(201, 'a'),
                 PayloadError::BadField},
        ReadCase{"resumeWithoutCount", "tumbo 1 resume\nseq 1\nhave a@b", PayloadError::BadField}),
    [](const auto& info) { return std::string(info.param.name); });

// A later version may add fields and kinds: this one reads past what it does not know.
TEST(PayloadRead, ignoresUnknownFieldsAndKinds)
{
    // The unknown field stands between two known ones, so the parser has to carry on after it:
    // were digest not reached, the move would be refused with MissingField.
    const net::ParsedPayload move =
        net::parsePayload("tumbo 1 move\nseq 5\nmove roll\nhint later\ndigest " + Hex);
    // An ASSERT, not an EXPECT, because the lines after it dereference the payload.
    ASSERT_TRUE(move.payload);
    EXPECT_EQ(move.payload->kind, Payload::Kind::Move);
    EXPECT_EQ(move.payload->move, Move::roll());

    const net::ParsedPayload later = net::parsePayload("tumbo 1 emote\nseq 9\nface smile");
    ASSERT_TRUE(later.payload);
    EXPECT_EQ(later.payload->kind, Payload::Kind::Unknown);
    EXPECT_EQ(later.payload->seq, 9U);
    // Even a kind unknown here carries its number: without it, the payload is refused.
    EXPECT_FALSE(net::parsePayload("tumbo 1 emote\nface smile").payload);
}

// A space separates the address from the name in a seat line, and a line end closes the field, so
// an address holding either could not be read back from a payload. The length limit is inclusive:
// MaxAddressBytes characters pass and one more fails.
TEST(Address, isPrintableWithoutSpacesAndBounded)
{
    EXPECT_TRUE(net::isAddress("room@muc.example/Ann"));
    EXPECT_TRUE(net::isAddress(std::string(net::MaxAddressBytes, 'a')));
    EXPECT_FALSE(net::isAddress(std::string(net::MaxAddressBytes + 1, 'a')));
    EXPECT_FALSE(net::isAddress(""));
    EXPECT_FALSE(net::isAddress("a b"));
    EXPECT_FALSE(net::isAddress("a\nb"));
}

} // namespace
} // namespace tumbo::test
