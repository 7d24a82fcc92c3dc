// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineSplitter.h"
#include "HistoryFile.h"
#include "HistoryRecord.h"
#include "ScoreHistory.h"
#include "StatFigures.h"
#include "TextCut.h"
#include "TextEncoding.h"
#include "TextFile.h"
#include "support/FailureMessages.h"
#include "support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace tumbo::test {
namespace {

using Lines = std::vector<std::string>;

// The lines of bytes fed in the given pieces, each cut to `head` characters.
Lines splitInPieces(const std::vector<std::string_view>& pieces, std::size_t head = WholeLines)
{
    // The splitter hands its lines to this list, so the list is declared first and outlives it.
    LineList list;
    LineSplitter splitter(list, head);
    for (const std::string_view piece : pieces)
        splitter.feed(piece);
    // Hands over a last line that has no end of its own. Without this call "a\r\nb" would give "a"
    // alone.
    splitter.finish();
    return list.lines;
}

// The slow but plain way to the expected result: split everything, then cut. Characters are
// counted and not bytes, so a cut never falls inside a letter of several bytes.
Lines cutEach(const Lines& lines, std::size_t head)
{
    Lines cut;
    for (const std::string& line : lines)
        cut.push_back(std::string(charactersAt(line, 0, head)));
    return cut;
}

struct SplitCase
{
    const char* what;
    std::string content;
};

void PrintTo(const SplitCase& c, std::ostream* out)
{
    *out << c.what;
}

// Test names allow no spaces or hyphens, so each such character becomes an underscore. Two cases
// that differ only in punctuation would clash.
std::string sentence(const ::testing::TestParamInfo<SplitCase>& info)
{
    std::string name;
    // The cast matters for bytes above 127: where char is signed they are negative, and isalnum is
    // undefined for them.
    for (const char* c = info.param.what; *c != '\0'; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

class LinesInPieces : public ::testing::TestWithParam<SplitCase>
{
};

// The file reader hands the splitter blocks that end anywhere: in a line end of two bytes, in a
// character of several, in a byte order mark.
TEST_P(LinesInPieces, areTheLinesOfTheWhole)
{
    const std::string& content = GetParam().content;
    const Lines whole = splitLines(content);
    // Runs up to and including the size, so the first and the last split each have an empty piece,
    // which must change nothing. For "\r\n" the split at 1 parts the CR from its LF, and the LF
    // must not make a second line.
    for (std::size_t at = 0; at <= content.size(); ++at) {
        const std::string_view all = content;
        EXPECT_EQ(whole, splitInPieces({all.substr(0, at), all.substr(at)})) << "split at " << at;
    }
    // One byte at a time puts a break at every place at once, so a letter of four bytes arrives in
    // four pieces, which no single split can do.
    std::vector<std::string_view> bytes;
    for (std::size_t i = 0; i < content.size(); ++i)
        bytes.push_back(std::string_view(content).substr(i, 1));
    EXPECT_EQ(whole, splitInPieces(bytes)) << "byte by byte";
}

TEST_P(LinesInPieces, keepTheFirstCharactersOfEachLine)
{
    const std::string& content = GetParam().content;
    const Lines whole = splitLines(content);
    // 0 keeps every line but none of its text, so the number of lines must still be right. 21 is
    // the length of a history record, the cut that the readers of the file use.
    for (const std::size_t head : {0, 1, 4, 10, 21}) {
        EXPECT_EQ(cutEach(whole, head), splitInPieces({content}, head)) << head << " characters";
        const std::string_view all = content;
        for (std::size_t at = 0; at <= content.size(); ++at)
            EXPECT_EQ(cutEach(whole, head),
                      splitInPieces({all.substr(0, at), all.substr(at)}, head))
                << head << " characters, split at " << at;
    }
}

// 122 bytes, with its one letter of two bytes after 60 others. That is far beyond the longest cut
// of 21, so what decides the encoding lies outside the part that is kept.
const std::string LongLine = std::string(60, 'x') + "\xC3\xA9" + std::string(60, 'y');

// The literal before "Ann" is split because a hex escape takes as many hex digits as follow, and A
// is one. The last case gives its length of 9, since it holds NUL bytes.
INSTANTIATE_TEST_SUITE_P(
    Table, LinesInPieces,
    ::testing::Values(
        SplitCase{"records ended by CR LF", "03/07/2026|09:05| 100\r\n03/07/2026|09:05|   5\r\n"},
        SplitCase{"LF and CR alone and no end at the last line", "a\nb\rc\r\n\nd"},
        SplitCase{"CR CR LF makes a blank line", "a\r\r\nb"}, SplitCase{"only a line end", "\r\n"},
        SplitCase{"nothing", ""}, SplitCase{"a byte order mark alone", "\xEF\xBB\xBF"},
        SplitCase{"a byte order mark and a line end", "\xEF\xBB\xBF\r\n"},
        SplitCase{"a byte order mark before records", "\xEF\xBB\xBF"
                                                      "Ann\r\nBob"},
        SplitCase{"the start of a byte order mark only", "\xEF\xBBx\r\n\xEF\xBB\xBF"},
        SplitCase{"letters of two, three and four bytes",
                  "Zo\xC3\xAB M\xC3\xBCller \xE2\x82\xAC\xF0\x9F\x8E\xB2 12345678901234567890\r\n"
                  "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                  "\xC3\xA9\xC3\xA9"},
        SplitCase{"a Windows-1252 line beside a UTF-8 one", "Ren\xE9\r\nRen\xC3\xA9\r\n"},
        SplitCase{"a stray byte far down a line makes all of it Windows-1252",
                  LongLine + "\xFF\r\n" + LongLine},
        SplitCase{"a character cut short by the line end", "ab\xE2\x82\r\n\xE2\x82\xAC"},
        SplitCase{"NUL bytes", std::string("a\0b\r\n\0\r\n\0", 9)}),
    sentence);

TEST(LinesInPieces, aStrayByteAfterTheKeptStartStillDecidesHowTheStartReads)
{
    // Read whole, the line is Windows-1252, so its first letters are the code page's, not
    // the one UTF-8 letter they would otherwise be.
    const std::string line = "\xC3\xA9" + std::string(100, 'x') + "\xFF";
    // The stray \xFF at the very end makes \xC3 and \xA9 two letters, each of two bytes once
    // converted to UTF-8. The splitter therefore cannot settle the kept start before the line
    // ends.
    EXPECT_EQ(Lines{"\xC3\x83\xC2\xA9"}, splitInPieces({line}, 2));
    // The first 102 bytes are the same line without the \xFF. Now the two bytes are one letter,
    // and the second character kept is an x.
    EXPECT_EQ(Lines{"\xC3\xA9x"}, splitInPieces({line.substr(0, 102)}, 2));
}

// The broken texts are letters cut short, overlong forms, a surrogate, a value above U+10FFFF and
// stray bytes. In each of them the fault may be divided between the pieces, so the check has to
// remember which bytes it still expects and in what range.
TEST(Utf8Check, takesCharactersSplitBetweenPieces)
{
    const std::string texts[] = {"",
                                 "plain",
                                 "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB2",
                                 "\xC3",
                                 "\xE2\x82",
                                 "\xC0\x80",
                                 "\xED\xA0\x80",
                                 "\xF4\x90\x80\x80",
                                 "\xE0\x9F\xBF",
                                 "\xF0\x8F\xBF\xBF",
                                 "abc\x80",
                                 "\xC3\xA9\xFF"};
    for (const std::string& text : texts) {
        for (std::size_t at = 0; at <= text.size(); ++at) {
            // A new check for each split, because it carries its state from one feed to the next.
            Utf8Check check;
            check.feed(std::string_view(text).substr(0, at));
            check.feed(std::string_view(text).substr(at));
            EXPECT_EQ(isValidUtf8(text), check.valid()) << '"' << text << "\" split at " << at;
        }
    }
}

// The file is read in blocks: lines that cross from one to the next, a CR that ends one block
// with its LF first in the next, and a line longer than a block, read whole and by their starts.
TEST(HistoryReaders, readLinesAcrossTheFilesBlocksAsFromTheWhole)
{
    const TempWorkDir dir;
    std::string content;
    for (const std::size_t boundary : {std::size_t{128} * 1024, std::size_t{256} * 1024}) {
        // Fills up to one byte short of the boundary. The CR then takes the last byte before 128
        // KiB and the LF the first one after it, and the same again at 256 KiB.
        content += std::string(boundary - 1 - content.size(), 'x');
        content += "\r\n03/07/2026|09:05| 377\r\n";
    }
    // The \xE9 after 300,000 other characters makes the whole line Windows-1252, far behind the 21
    // characters that hold its score of 250.
    content += "03/07/2026|09:05| 250" + std::string(300'000, 'z') + "\xE9\r\n";
    content += "\xEF\xBB\xBF"
               "03/07/2026|09:05| 100";
    writeFile("Ann.DAT", content);
    // Split in memory in one go, this is the measure for each reader below. They may read in
    // blocks and keep just the starts of lines, but the results must not differ.
    const Lines whole = splitLines(content);

    const Result<Lines> read = readLinesIfPresent("Ann.DAT");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(whole, read.value());

    LineList heads;
    ASSERT_TRUE(readLinesIfPresent("Ann.DAT", heads, HistoryRecordLength).ok());
    EXPECT_EQ(cutEach(whole, HistoryRecordLength), heads.lines);

    for (const StatMode mode : {StatMode::AfterGame, StatMode::InGame}) {
        const Result<std::optional<StatFigures>> figures = readStatFigures("Ann.DAT", mode);
        ASSERT_TRUE(figures.ok()) << figures.error();
        EXPECT_EQ(computeStatFigures(whole, mode), figures.value());
    }
    const Result<int> average = readAverageScore("Ann.DAT");
    ASSERT_TRUE(average.ok()) << average.error();
    EXPECT_EQ(averageScore(whole), average.value());

    const Result<ScoreHistory> charted = readScoreHistory("Ann.DAT");
    ASSERT_TRUE(charted.ok()) << charted.error();
    // Compared field by field, so a failure names the part of the chart that differs.
    const ScoreHistory expected = scoreHistoryOf(whole);
    EXPECT_EQ(expected.scores, charted.value().scores);
    EXPECT_EQ(expected.dates, charted.value().dates);
    EXPECT_EQ(expected.runningAverages, charted.value().runningAverages);
    EXPECT_EQ(expected.lastTenAverages, charted.value().lastTenAverages);
    EXPECT_EQ(expected.highGame, charted.value().highGame);
    EXPECT_EQ(expected.lowGame, charted.value().lowGame);
}

TEST(HistoryReaders, findNothingWithoutAFile)
{
    const TempWorkDir dir;
    LineList lines;
    const Result<bool> read = readLinesIfPresent("Ann.DAT", lines, WholeLines);
    ASSERT_TRUE(read.ok());
    // A missing file is a success with the answer false, apart from both an error and a file that
    // is there but empty.
    EXPECT_FALSE(read.value());
    EXPECT_TRUE(lines.lines.empty());
    // With no file there are no figures at all, while the average is plainly 0.
    EXPECT_EQ(std::nullopt, readStatFigures("Ann.DAT", StatMode::AfterGame).value());
    EXPECT_EQ(0, readAverageScore("Ann.DAT").value());
}

} // namespace
} // namespace tumbo::test
