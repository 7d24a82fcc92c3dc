// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextCut.h"
#include "TextEncoding.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace tumbo::test {
namespace {

// A row's sentence as a test name: "a blank line" -> "a_blank_line".
template <typename Case> std::string sentence(const ::testing::TestParamInfo<Case>& info)
{
    // GoogleTest accepts letters, digits and underscores in these names and wants each one unique
    // within its suite, so two sentences that differ in punctuation alone would clash. The cast is
    // needed because isalnum is undefined for a negative char.
    std::string name;
    for (const char* c = info.param.what; *c != '\0'; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

// One legacy line and the UTF-8 it must become. Both are std::string, so a NUL inside a line
// counts towards its length.
struct LineCase
{
    const char* what;
    std::string line;
    std::string utf8;
};

// GoogleTest finds this by argument-dependent lookup, and a failed row then shows its sentence
// instead of the struct's raw bytes.
void PrintTo(const LineCase& c, std::ostream* out)
{
    *out << c.what;
}

class LegacyLines : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(LegacyLines, comeOutAsUtf8)
{
    const LineCase& c = GetParam();
    EXPECT_EQ(c.utf8, legacyLineToUtf8(c.line));
    // Holds isValidUtf8 to the converter's output too, so the two functions cannot drift apart on
    // what counts as valid.
    EXPECT_TRUE(isValidUtf8(legacyLineToUtf8(c.line)));
}

// The encoding is chosen for a whole line, never byte by byte. In the stray byte row the final E9
// opens a three-byte sequence that does not follow, so even the good pair C3 85 is read as
// Windows-1252: C3 becomes C3 83, 85 becomes E2 80 A6 and E9 becomes C3 A9.
INSTANTIATE_TEST_SUITE_P(
    Lines, LegacyLines,
    ::testing::Values(
        LineCase{"an empty line stays empty", "", ""},
        LineCase{"plain ASCII passes unchanged", "Ann 03/07|  5", "Ann 03/07|  5"},
        LineCase{"NUL bytes pass unchanged", std::string("An\0n", 4), std::string("An\0n", 4)},
        LineCase{"valid UTF-8 of two, three and four bytes passes unchanged",
                 "\xC3\x85sa \xE2\x82\xAC \xF0\x9F\x8E\xB2",
                 "\xC3\x85sa \xE2\x82\xAC \xF0\x9F\x8E\xB2"},
        LineCase{"a Latin-1 letter is read as Windows-1252", "Ren\xE9", "Ren\xC3\xA9"},
        LineCase{"bytes from 0xA0 up are their Latin-1 letters", "\xA0\xC5\xFF",
                 "\xC2\xA0\xC3\x85\xC3\xBF"},
        LineCase{"the euro sign and the other letters of 0x80-0x9F", "\x80\x8A\x91\x92\x96\x99\x9F",
                 "\xE2\x82\xAC\xC5\xA0\xE2\x80\x98\xE2\x80\x99\xE2\x80\x93\xE2\x84\xA2\xC5\xB8"},
        LineCase{"the five undefined bytes become the C1 controls of their value",
                 "\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
        LineCase{"one stray byte makes the whole line Windows-1252", "\xC3\x85sa \xE9",
                 "\xC3\x83\xE2\x80\xA6sa \xC3\xA9"},
        LineCase{"an overlong slash is no UTF-8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        LineCase{"an overlong three-byte form is no UTF-8", "\xE0\x80\xAF",
                 "\xC3\xA0\xE2\x82\xAC\xC2\xAF"},
        LineCase{"a surrogate is no UTF-8", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        LineCase{"a code point past U+10FFFF is no UTF-8", "\xF4\x90\x80\x80",
                 "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
        LineCase{"a sequence cut short at the end is no UTF-8", "Ann\xC3", "Ann\xC3\x83"},
        LineCase{"a lone continuation byte is no UTF-8", "\xA9 Ann", "\xC2\xA9 Ann"}),
    sentence<LineCase>);

// Both first and count are in characters, not bytes, and first is counted from 0.
struct CutCase
{
    const char* what;
    std::string text;
    std::size_t first;
    std::size_t count;
    std::string part;
};

void PrintTo(const CutCase& c, std::ostream* out)
{
    *out << c.what;
}

class CharacterCuts : public ::testing::TestWithParam<CutCase>
{
};

TEST_P(CharacterCuts, neverSplitACharacter)
{
    const CutCase& c = GetParam();
    EXPECT_EQ(c.part, charactersAt(c.text, c.first, c.count));
    // cutToCharacters has no start argument, so it can be held to the same answer just for cuts
    // from the beginning.
    if (c.first == 0) {
        EXPECT_EQ(c.part, cutToCharacters(c.text, c.count));
    }
}

// In the row with the two-byte dots, ten characters of date, a bar, five of time and a bar put the
// last field at character 17, though at byte 19. The stray byte is written in octal because a hex
// escape would swallow the c and d after it as further digits.
INSTANTIATE_TEST_SUITE_P(
    Texts, CharacterCuts,
    ::testing::Values(
        CutCase{"a short text is kept whole", "Ann", 0, 10, "Ann"},
        CutCase{"ten of twelve ASCII letters", "Christabella", 0, 10, "Christabel"},
        CutCase{"letters of two bytes count once", "\xC3\x85sa\xC3\x85sa\xC3\x85sa\xC3\x85sa", 0,
                10, "\xC3\x85sa\xC3\x85sa\xC3\x85sa\xC3\x85"},
        CutCase{"six characters of a name of three-byte letters",
                "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82"
                "\xAC",
                0, 6, "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"},
        CutCase{"a four-byte character at the cut stays whole", "abcdefghi\xF0\x9F\x8E\xB2z", 0, 10,
                "abcdefghi\xF0\x9F\x8E\xB2"},
        CutCase{"a field after letters of two bytes", "03\u00B707\u00B72026|09:05| 377", 17, 4,
                " 377"},
        CutCase{"a field past the end is empty", "03/07/2026|09:05|", 17, 4, ""},
        CutCase{"a field cut short by the end", "03/07/2026|09:05| 37", 17, 4, " 37"},
        CutCase{"a stray continuation byte stays with the letter before it", "ab\205cd", 0, 2,
                "ab\x85"},
        CutCase{"nothing of an empty text", "", 0, 10, ""},
        CutCase{"NUL counts as a character", std::string("a\0bc", 4), 0, 3,
                std::string("a\0b", 3)}),
    sentence<CutCase>);

} // namespace
} // namespace tumbo::test
