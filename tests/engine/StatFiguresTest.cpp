// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatFigures.h"
#include "SoundEffects.h"
#include "support/HistoryLines.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <sstream>

namespace tumbo::test {
namespace {

// Checks the stat board: the figures computed from a player's history, the reaction and its sound,
// and the parsing of dates and rounding of averages beneath them. In the table tests history()
// turns a short text into record lines, computeStatFigures works out the figures for a mode, and
// boardOf turns them into a Board of strings, so that one comparison covers the board and a
// failure prints it whole. Further tests take on very long files, ranks, dates, averages and field
// widths directly. This helper builds the longer histories.
std::string repeated(const std::string& word, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += word + " ";
    return text;
}

std::string dateText(const std::optional<CalendarDate>& date)
{
    if (!date)
        return "no date";
    // A date such as 2026-01-02 takes ten characters and the terminator; snprintf cuts anything
    // longer instead of running past the end.
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date->year, date->month, date->day);
    return text;
}

// The board in words: what each figure field would show, unpadded, "-" for a figure that is
// not there.
struct Board
{
    std::string thisGame;
    // After a game, the average of the games before the last line, 0.0000 if there are none.
    // During a game, every game on file counts, so it equals the average now.
    std::string before;
    std::string now;
    // The score the next game needs to lift the average to the next whole number. For 240 and 251
    // the average is 245.5, the goal 246, and 246 x 3 - 491 = 247.
    std::string needed;
    // With ten games or more, the scores in the last ten lines divided by ten, damaged lines
    // included in the ten; with fewer, the average of all games.
    std::string lastTen;
    // One more than the number of games scored strictly higher, so an equal score does not lower
    // it. For 300 200 250 200 the last game ranks 3.
    std::string rank;
    std::string played;
    std::string high;
    std::string low;
    Reaction reaction = Reaction::Silent;

    bool operator==(const Board&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Board& b)
{
    // Indexed by the value of the enum, so the words must stay in the order of Reaction, and a new
    // reaction needs a word here.
    const char* reactions[] = {"silent", "cheer", "groan"};
    return out << "{game " << b.thisGame << ", before " << b.before << ", now " << b.now
               << ", needed " << b.needed << ", last ten " << b.lastTen << ", rank " << b.rank
               << ", played " << b.played << ", high " << b.high << ", low " << b.low << ", "
               << reactions[static_cast<int>(b.reaction)] << "}";
}

template <typename T> std::string orDash(const std::optional<T>& value)
{
    return value ? std::to_string(*value) : "-";
}

std::string gameText(const std::optional<DatedScore>& game)
{
    return game ? std::to_string(game->score) + " on " + dateText(game->date) : "-";
}

// Filled by position in the order of Board's members. The mode is not among them, so the table
// test compares it separately.
Board boardOf(const StatFigures& f)
{
    return {orDash(f.thisGameScore),
            formatAverage(f.averageBefore),
            formatAverage(f.averageNow),
            std::to_string(f.scoreNeeded),
            formatAverage(f.lastTenAverage),
            orDash(f.rank),
            std::to_string(f.gamesPlayed),
            gameText(f.highGame),
            gameText(f.lowGame),
            f.reaction};
}

struct BoardCase
{
    const char* name;
    // A std::string and not a C string, since one case puts its history together with repeated().
    std::string games;
    StatMode mode;
    Board shown;
};

std::ostream& operator<<(std::ostream& out, const BoardCase& c)
{
    return out << c.name;
}

// The mode decides what the last line is: after a game it is the game just played, with a score, a
// rank and a reaction; during a game it is one more earlier game, and those figures stay empty or
// silent.
constexpr StatMode After = StatMode::AfterGame;
constexpr StatMode During = StatMode::InGame;
constexpr Reaction Cheer = Reaction::Cheer;
constexpr Reaction Groan = Reaction::Groan;
constexpr Reaction Silent = Reaction::Silent;

// The reaction follows the averages before and after: a rise cheers, a fall groans, and equality
// is silent, as in 100 300 200, where both are 200. The rounding case adds 31 x 245 + 270 = 7865,
// and 7865 / 32 = 245.78125 goes to the even digit, 245.7812. For -5 and -20 the whole part of
// -12.5 is -12, the goal -11, and -11 x 3 + 25 = -8.
const BoardCase boardCases[] = {
    {"twoGamesOf240And251",
     "240 251",
     After,
     {"251", "240.0000", "245.5000", "247", "245.5000", "1", "2", "251 on 2026-01-02",
      "240 on 2026-01-01", Cheer}},
    {"theFirstGameOfANewPlayer",
     "180",
     After,
     {"180", "0.0000", "180.0000", "182", "180.0000", "1", "1", "180 on 2026-01-01",
      "180 on 2026-01-01", Cheer}},
    {"aFirstGameOfNothingIsNoRise",
     "0",
     After,
     {"0", "0.0000", "0.0000", "2", "0.0000", "1", "1", "0 on 2026-01-01", "0 on 2026-01-01",
      Silent}},
    {"anEqualScoreDoesNotPushTheRankDown",
     "300 250 300",
     After,
     {"300", "275.0000", "283.3333", "286", "283.3333", "1", "3", "300 on 2026-01-01",
      "250 on 2026-01-02", Cheer}},
    {"aWeakGameRanksBelowTheBetterOnes",
     "300 200 250 200",
     After,
     {"200", "250.0000", "237.5000", "240", "237.5000", "3", "4", "300 on 2026-01-01",
      "200 on 2026-01-02", Groan}},
    {"equalAveragesBeforeAndAfterAreSilent",
     "100 300 200",
     After,
     {"200", "200.0000", "200.0000", "204", "200.0000", "2", "3", "300 on 2026-01-02",
      "100 on 2026-01-01", Silent}},
    {"twelveGamesAverageTheLastTenOnly",
     "50 60 100 110 120 130 140 150 160 170 180 190",
     After,
     {"190", "124.5455", "130.0000", "143", "145.0000", "1", "12", "190 on 2026-01-12",
      "50 on 2026-01-01", Cheer}},
    {"nineGamesAverageAllForTheLastTen",
     "10 20 30 40 50 60 70 80 90",
     After,
     {"90", "45.0000", "50.0000", "60", "50.0000", "1", "9", "90 on 2026-01-09", "10 on 2026-01-01",
      Cheer}},
    {"nineValidGamesAmongTenLinesAverageAllForTheLastTen",
     "10 20 30 40 50 x 60 70 80 90",
     After,
     {"90", "45.0000", "50.0000", "60", "50.0000", "1", "9", "90 on 2026-01-10", "10 on 2026-01-01",
      Cheer}},
    {"theLastTenAreCountedByPositionDamagedOnesAddingNothing",
     "100 200 200 200 200 x 200 200 200 200 200",
     After,
     {"200", "188.8889", "190.0000", "201", "180.0000", "1", "10", "200 on 2026-01-02",
      "100 on 2026-01-01", Cheer}},
    {"aDamagedOrEmptyLineIsLeftOutOfEveryFigure",
     "240 x _ 251",
     After,
     {"251", "240.0000", "245.5000", "247", "245.5000", "1", "2", "251 on 2026-01-04",
      "240 on 2026-01-01", Cheer}},
    {"aDamagedLastLineHasNoScoreOrRank",
     "240 x",
     After,
     {"-", "240.0000", "240.0000", "242", "240.0000", "-", "1", "240 on 2026-01-01",
      "240 on 2026-01-01", Silent}},
    {"earlierLinesWithoutScoresGiveAnAverageBeforeOfNothing",
     "x _ 150",
     After,
     {"150", "0.0000", "150.0000", "152", "150.0000", "1", "1", "150 on 2026-01-03",
      "150 on 2026-01-03", Cheer}},
    {"linesWithoutAnyScoreDivideByNothing",
     "x _",
     After,
     {"-", "0.0000", "0.0000", "1", "0.0000", "-", "0", "-", "-", Silent}},
    {"aHalfGoesToTheEvenDigit",
     repeated("245", 31) + "270",
     During,
     {"-", "245.7812", "245.7812", "253", "247.5000", "-", "32", "270 on 2026-02-04",
      "245 on 2026-01-01", Silent}},
    {"duringAGameEveryGameOnFileIsTheAverageBefore",
     "240 251",
     During,
     {"-", "245.5000", "245.5000", "247", "245.5000", "-", "2", "251 on 2026-01-02",
      "240 on 2026-01-01", Silent}},
    {"duringAGameAFallIsNotGroanedAt",
     "300 100",
     During,
     {"-", "200.0000", "200.0000", "203", "200.0000", "-", "2", "300 on 2026-01-01",
      "100 on 2026-01-02", Silent}},
    {"negativeScoresAreGamesLikeAnyOther",
     "-5 -20",
     After,
     {"-20", "-5.0000", "-12.5000", "-8", "-12.5000", "2", "2", "-5 on 2026-01-01",
      "-20 on 2026-01-02", Groan}},
    {"aTopScoreIsBothHighAndLowWithItsDate",
     "9999",
     After,
     {"9999", "0.0000", "9999.0000", "10001", "9999.0000", "1", "1", "9999 on 2026-01-01",
      "9999 on 2026-01-01", Cheer}},
};

class StatBoardFigures : public ::testing::TestWithParam<BoardCase>
{
};

TEST_P(StatBoardFigures, showWhatTheHistoryHolds)
{
    const BoardCase& c = GetParam();
    const std::optional<StatFigures> figures = computeStatFigures(history(c.games), c.mode);
    // Ends the test here if there are no figures, because the optional is dereferenced next.
    ASSERT_TRUE(figures.has_value());
    EXPECT_EQ(c.shown, boardOf(*figures));
    EXPECT_EQ(c.mode, figures->mode);
}

INSTANTIATE_TEST_SUITE_P(History, StatBoardFigures, ::testing::ValuesIn(boardCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Can share its name with the fixture above, because gtest lists the table tests under
// History/StatBoardFigures.
TEST(StatBoardFigures, aFileWithoutLinesHasNoGames)
{
    EXPECT_FALSE(computeStatFigures({}, StatMode::AfterGame).has_value());
    EXPECT_FALSE(computeStatFigures({}, StatMode::InGame).has_value());
    // One empty line is already a file with lines: there are figures, though they hold no games.
    EXPECT_TRUE(computeStatFigures({""}, StatMode::InGame).has_value());
}

TEST(StatBoardFigures, aMillionRecordsAddUpPastThirtyTwoBits)
{
    // The first 999,999 scores add up to 9,998,990,001, far beyond the 2,147,483,647 a signed
    // 32-bit sum can hold.
    std::vector<std::string> lines(1'000'000, record(1, "9999"));
    lines.back() = record(2, "   1");
    const std::optional<StatFigures> figures = computeStatFigures(lines, StatMode::AfterGame);
    ASSERT_TRUE(figures.has_value());
    EXPECT_EQ(1'000'000, figures->gamesPlayed);
    EXPECT_EQ("9999.0000", formatAverage(figures->averageBefore));
    EXPECT_EQ("9998.9900", formatAverage(figures->averageNow));
    // 9999 x 1000001 - (9999 x 999999 + 1)
    EXPECT_EQ(19'997, figures->scoreNeeded);
    // The last score, 1, has all the other 999,999 games above it.
    EXPECT_EQ(1'000'000, figures->rank);
    EXPECT_EQ(Reaction::Groan, figures->reaction);
}

TEST(StatBoardFigures, theRankCountsTheGamesAboveOverEveryScoreAFieldHolds)
{
    // The rank is that of the last game in each text. In the first, 9999, 131, 255, 256, 383 and
    // 384 beat 130, and the earlier 130 does not, which gives 7.
    const struct
    {
        std::string games;
        std::int64_t rank;
    } cases[] = {
        {"-999 9999 129 130 131 255 256 383 384 -998 130", 7},
        {"128 129 127 126 254 255 256 -870 -871 127", 6},
        {"9999 -999", 2},
        {"-999 9999", 1},
        {"5000 4000 x 3000 -999", 4},
    };
    for (const auto& c : cases) {
        const std::optional<StatFigures> figures = computeStatFigures(history(c.games), After);
        ASSERT_TRUE(figures.has_value());
        EXPECT_EQ(c.rank, figures->rank) << c.games;
    }

    // Falling scores, each below all before it, then one in the middle.
    std::string falling;
    std::int64_t above = 0;
    // The steps of 7 run from 9999 down to -998 and pass from 3 to -4, never touching 0. So 1429
    // scores lie above the final 0, and its rank is 1430.
    for (int score = 9999; score >= -999; score -= 7) {
        falling += std::to_string(score) + " ";
        above += score > 0 ? 1 : 0;
    }
    const std::optional<StatFigures> figures = computeStatFigures(history(falling + "0"), After);
    ASSERT_TRUE(figures.has_value());
    EXPECT_EQ(1 + above, figures->rank);
}

TEST(StatBoardFigures, eachHighAndLowKeepsItsOwnLinesDate)
{
    // The two 300s tie, and the earlier one is kept although its date is not a real day; the later
    // one does not lend it a date. The lines are not in date order, so the low game's date has to
    // come from its own line.
    const std::vector<std::string> lines = {
        "07/04/2025|20:15| 150",
        "13/45/2025|20:15| 300",
        "02/29/2024|20:15|  90",
        "12/25/2025|20:15| 300",
    };
    const std::optional<StatFigures> figures = computeStatFigures(lines, StatMode::InGame);
    ASSERT_TRUE(figures.has_value());
    EXPECT_EQ((DatedScore{300, std::nullopt}), figures->highGame);
    EXPECT_EQ((DatedScore{90, CalendarDate{2024, 2, 29}}), figures->lowGame);
}

TEST(StatBoardReaction, cheersWithClapAndGroansWithAwww)
{
    EXPECT_STREQ(sound::Clap, reactionSound(Reaction::Cheer));
    EXPECT_STREQ(sound::Awww, reactionSound(Reaction::Groan));
    // Silence is a null pointer, not an empty name, so a caller must check before playing it.
    EXPECT_EQ(nullptr, reactionSound(Reaction::Silent));
}

TEST(RecordDate, isMonthFirstAndMustBeARealDay)
{
    // Month and day need two digits and the year four, with a slash, dot, hyphen or middle dot
    // between them. The middle dot takes two bytes in UTF-8, so the later fields do not start at a
    // fixed byte. The superscript three is no digit. 2000 is a leap year, being divisible by 400,
    // and 1900 is not.
    const struct
    {
        const char* line;
        const char* date;
    } cases[] = {
        {"03/17/2026|20:15| 240", "2026-03-17"},
        {"03.17.2026|20:15| 240", "2026-03-17"},
        {"12-31-1999", "1999-12-31"},
        {"12\u00B731\u00B71999|20:15| 240", "1999-12-31"},
        {"02/29/2024|20:15| 240", "2024-02-29"},
        {"02/29/2000|20:15| 240", "2000-02-29"},
        {"02/29/2026|20:15| 240", "no date"},
        {"02/29/1900|20:15| 240", "no date"},
        {"04/31/2026|20:15| 240", "no date"},
        {"13/01/2026|20:15| 240", "no date"},
        {"00/10/2026|20:15| 240", "no date"},
        {"01/00/2026|20:15| 240", "no date"},
        {"01/01/0000|20:15| 240", "no date"},
        {"3/7/2026|20:15| 240", "no date"},
        {" 3/ 7/2026|20:15| 240", "no date"},
        {"ab/cd/efgh|20:15| 240", "no date"},
        {"\u00B33/17/2026|20:15| 240", "no date"},
        {"03/17/202", "no date"},
        {"", "no date"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.date, dateText(parseRecordDate(c.line))) << '"' << c.line << '"';
}

TEST(StatAverage, roundsToTenThousandthsWithTheHalfToEven)
{
    // Halves go to the even digit: 245.78125 goes down to 245.7812, 245.84375 up to 245.8438. A
    // small negative that rounds to zero shows no minus sign, and a count of 0 gives zero instead
    // of a division. The LL suffix keeps the last product out of int, where it would overflow.
    const struct
    {
        std::int64_t sum;
        std::int64_t count;
        const char* text;
    } cases[] = {
        {491, 2, "245.5000"},
        {7865, 32, "245.7812"},
        {7867, 32, "245.8438"},
        {1, 3, "0.3333"},
        {2, 3, "0.6667"},
        {1, 20000, "0.0000"},
        {3, 20000, "0.0002"},
        {-1, 3, "-0.3333"},
        {-3, 20000, "-0.0002"},
        {-1, 20000, "0.0000"},
        {0, 0, "0.0000"},
        {25, 0, "0.0000"},
        {9999LL * 100'000'000, 100'000'000, "9999.0000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, formatAverage(averageOf(c.sum, c.count))) << c.sum << " / " << c.count;
}

TEST(StatAverage, comparesByItsRoundedValue)
{
    // 1 / 30000 is about 0.00003 and rounds to 0.0000, so it equals zero. Averages that look the
    // same on the board therefore compare as equal.
    EXPECT_EQ(averageOf(1, 30000), averageOf(0, 1));
    EXPECT_LT(averageOf(1, 3), averageOf(1, 2));
    EXPECT_EQ(245, averageOf(491, 2).wholePart());
    // The whole part cuts toward zero: -2.5 gives -2, not -3.
    EXPECT_EQ(-2, averageOf(-5, 2).wholePart());
}

TEST(StatFields, rightAlignInNineCharacters)
{
    EXPECT_EQ("      247", formatWholeIn9(247));
    EXPECT_EQ("        0", formatWholeIn9(0));
    EXPECT_EQ("      -20", formatWholeIn9(-20));
    EXPECT_EQ("123456789", formatWholeIn9(123456789));
    // Nine is a minimum width: a longer number is shown in full, not cut.
    EXPECT_EQ("1234567890", formatWholeIn9(1234567890));
    EXPECT_EQ(" 245.5000", formatAverageIn9(averageOf(491, 2)));
    EXPECT_EQ("   0.0000", formatAverageIn9(averageOf(0, 0)));
    // 9999.0000 and -999.0000 fill the nine characters exactly, with no blank in front.
    EXPECT_EQ("9999.0000", formatAverageIn9(averageOf(9999, 1)));
    EXPECT_EQ("-999.0000", formatAverageIn9(averageOf(-999, 1)));
    EXPECT_EQ("245.5000", formatAverage(averageOf(491, 2)));
}

} // namespace
} // namespace tumbo::test
