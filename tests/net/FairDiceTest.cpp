// SPDX-License-Identifier: GPL-3.0-or-later
#include "FairDice.h"
#include "HashChain.h"
#include "Sha256.h"
#include "SystemRandom.h"
#include "support/OpenSslSha.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace tumbo::test {
namespace {

using net::Digest;

struct KnownAnswer
{
    const char* name;
    std::string message;
    const char* digest;
};

class Sha256KnownAnswers : public ::testing::TestWithParam<KnownAnswer>
{
};

// The standard's own test vectors, for the hash the tests hand in.
TEST_P(Sha256KnownAnswers, hashesAsTheStandardSays)
{
    EXPECT_EQ(net::hexOf(openSslSha256(GetParam().message)), GetParam().digest);
}

INSTANTIATE_TEST_SUITE_P(
    Vectors, Sha256KnownAnswers,
    ::testing::Values(
        KnownAnswer{"empty", "",
                    "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        KnownAnswer{"abc", "abc",
                    "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        KnownAnswer{"twoBlocks", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                    "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        KnownAnswer{"millionA", std::string(1000000, 'a'),
                    "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DigestHex, readsBackOnlyItsOwnForm)
{
    const Digest digest = openSslSha256("abc");
    EXPECT_EQ(net::digestOfHex(net::hexOf(digest)), digest);
    const std::string hex = net::hexOf(digest);
    for (const std::string& bad :
         {hex.substr(1), hex + "0", "BA" + hex.substr(2), "g" + hex.substr(1), std::string()})
        EXPECT_FALSE(net::digestOfHex(bad)) << bad;
}

Digest secretOf(std::uint8_t seed)
{
    Digest secret{};
    secret.fill(seed);
    return secret;
}

TEST(HashChain, eachRevealedLinkHashesToTheOneBefore)
{
    const net::HashChain chain(openSslSha256, secretOf(7), 20);
    net::ChainFollower follower(openSslSha256, chain.anchor(), chain.length());
    for (std::size_t roll = 1; roll <= chain.length(); ++roll)
        ASSERT_TRUE(follower.take(chain.linkFor(roll))) << roll;
    EXPECT_EQ(follower.left(), 0U);
    // The chain's end is its end: the hash of the secret is its last link.
    EXPECT_EQ(chain.linkFor(20), openSslSha256(net::bytesOf(secretOf(7))));
}

TEST(HashChain, aFollowerRefusesAnyOtherLinkAndKeepsItsPlace)
{
    const net::HashChain chain(openSslSha256, secretOf(1), 10);
    const net::HashChain other(openSslSha256, secretOf(2), 10);
    net::ChainFollower follower(openSslSha256, chain.anchor(), chain.length());
    EXPECT_FALSE(follower.take(other.linkFor(1))); // another chain's
    EXPECT_FALSE(follower.take(chain.linkFor(2))); // a link skipped to
    EXPECT_FALSE(follower.take(chain.anchor()));   // the anchor again
    EXPECT_TRUE(follower.take(chain.linkFor(1)));
    EXPECT_FALSE(follower.take(chain.linkFor(1))); // the same link twice
    EXPECT_TRUE(follower.take(chain.linkFor(2)));
}

TEST(HashChain, aFollowerTakesNoMoreLinksThanTheChainHas)
{
    const net::HashChain chain(openSslSha256, secretOf(3), 2);
    net::ChainFollower follower(openSslSha256, chain.anchor(), 1);
    EXPECT_TRUE(follower.take(chain.linkFor(1)));
    EXPECT_FALSE(follower.take(chain.linkFor(2)));
}

std::vector<int> drawsOf(const std::vector<Digest>& links, std::size_t roll = 1,
                         const std::string& game = "0123456789abcdef0123456789abcdef")
{
    net::FairDice dice(openSslSha256, game, roll, links);
    std::vector<int> draws;
    for (int die = 0; die < 5; ++die) {
        draws.push_back(dice.draw(6));
        draws.push_back(dice.draw(2));
    }
    return draws;
}

// Whoever changes a link, the game or the roll's number, the dice change: no machine alone
// decides them, and no roll's dice are another's.
TEST(FairDice, theDiceAreAFunctionOfEveryLinkTheGameAndTheRoll)
{
    const std::vector<Digest> links = {openSslSha256("a"), openSslSha256("b"), openSslSha256("c")};
    const std::vector<int> dice = drawsOf(links);
    EXPECT_EQ(drawsOf(links), dice);
    for (std::size_t changed = 0; changed < links.size(); ++changed) {
        std::vector<Digest> others = links;
        others[changed][0] ^= 1;
        EXPECT_NE(drawsOf(others), dice) << "link " << changed;
    }
    EXPECT_NE(drawsOf({links[1], links[0], links[2]}), dice) << "seat order";
    EXPECT_NE(drawsOf(links, 2), dice);
    EXPECT_NE(drawsOf(links, 1, "fedcba9876543210fedcba9876543210"), dice);
}

// Every face comes up as often as the others: a byte taken modulo six would favour 1 to 4.
TEST(FairDice, drawsAreEvenlySpreadOverTheirRange)
{
    for (const int highest : {2, 5, 6, 255}) {
        net::FairDice dice(openSslSha256, "0123456789abcdef0123456789abcdef", 1,
                           {openSslSha256("spread")});
        std::vector<int> counts(static_cast<std::size_t>(highest + 1));
        const int perValue = 2000;
        for (int n = 0; n < perValue * highest; ++n) {
            const int value = dice.draw(highest);
            ASSERT_GE(value, 1);
            ASSERT_LE(value, highest);
            ++counts[static_cast<std::size_t>(value)];
        }
        // Chi-square over the values, far below what an uneven die gives: the draws are fixed by
        // the seed, so this is no game of chance for the test.
        double chiSquare = 0;
        for (int value = 1; value <= highest; ++value) {
            const double off = counts[static_cast<std::size_t>(value)] - perValue;
            chiSquare += off * off / perValue;
        }
        EXPECT_LT(chiSquare, 3.0 * highest) << highest;
    }
}

TEST(SystemRandom, givesADifferentSecretEachTime)
{
    const std::optional<Digest> first = net::systemSecret();
    const std::optional<Digest> second = net::systemSecret();
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    const std::optional<std::string> game = net::newGameId();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->size(), 32U);
}

} // namespace
} // namespace tumbo::test
