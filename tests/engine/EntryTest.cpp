#include "support/GameFixture.h"

#include <map>

namespace tumbo::test {
namespace {

struct Step
{
    BoardRow row;
    const char* dice;
    bool doubled = false;
};

struct EntryCase
{
    const char* name;
    std::vector<Step> before; // entries of the same seat, one turn each
    Step entry;
    std::vector<std::string> sounds;            // of the entry alone
    std::map<BoardRow, std::string> cellsAfter; // "" means the cell is still free
};

void PrintTo(const EntryCase& c, std::ostream* os)
{
    *os << c.name;
}

class Entry : public GameFixture, public ::testing::WithParamInterface<EntryCase>
{
protected:
    void SetUp() override { start({"Ann"}); }

    void enterStep(const Step& step)
    {
        if (step.doubled)
            game.btnDoublerClick();
        enter(step.row, step.dice);
    }
};

TEST_P(Entry, playsItsSoundsInOrderAndWritesTheCells)
{
    const EntryCase& c = GetParam();
    for (const Step& step : c.before)
        enterStep(step);
    enterStep(c.entry);
    EXPECT_EQ(c.sounds, view.waitedSounds());
    for (const auto& [row, text] : c.cellsAfter)
        EXPECT_EQ(text, cell(1, row)) << rowInfo(row).caption;
}

const Step tumbo50{BoardRow::Tumbo, "33333 gpgpg"};

const EntryCase entryCases[] = {
    {"tumbo_at_50_earns_a_bonus_for_four_fours",
     {tumbo50},
     {BoardRow::FourOfAKind, "44444 gpgpg"},
     {"Yes"},
     {{BoardRow::FourOfAKind, "20"}, {BoardRow::Tumbo, "150"}, {BoardRow::Lower, "170"}}},
    {"tumbo_at_0_earns_no_bonus",
     {{BoardRow::Tumbo, "65432 gpgpg"}},
     {BoardRow::FourOfAKind, "44444 gpgpg"},
     {},
     {{BoardRow::FourOfAKind, "20"}, {BoardRow::Tumbo, "0"}}},
    {"empty_tumbo_cell_takes_the_bonus",
     {},
     {BoardRow::FourOfAKind, "44444 gpgpg"},
     {"Dummy", "Yes"},
     {{BoardRow::FourOfAKind, "20"}, {BoardRow::Tumbo, "100"}, {BoardRow::Grand, "120"}}},
    {"five_sixes_in_ones_with_empty_tumbo_is_a_dummy",
     {},
     {BoardRow::Ones, "66666 gpgpg"},
     {"Dummy"},
     {{BoardRow::Ones, "0"}, {BoardRow::Tumbo, ""}}},
    {"five_sixes_in_ones_with_tumbo_at_50_is_a_bummer",
     {tumbo50},
     {BoardRow::Ones, "66666 gpgpg"},
     {"Bummer.wav"},
     {{BoardRow::Ones, "0"}, {BoardRow::Tumbo, "50"}}},
    {"five_sixes_in_straight_is_a_bummer",
     {tumbo50},
     {BoardRow::Straight, "66666 gpgpg"},
     {"Bummer.wav"},
     {{BoardRow::Straight, "0"}, {BoardRow::Tumbo, "50"}}},
    {"doubled_sixes_double_the_row_and_the_bonus",
     {tumbo50},
     {BoardRow::Sixes, "66666 gpgpg", true},
     {"Yes", "Doubled.wav"},
     {{BoardRow::Sixes, "60"}, {BoardRow::Tumbo, "250"}, {BoardRow::Upper, "60"}}},
    {"doubled_bonus_into_an_empty_tumbo_cell",
     {},
     {BoardRow::FourOfAKind, "44444 gpgpg", true},
     {"Dummy", "Yes", "Doubled.wav"},
     {{BoardRow::FourOfAKind, "40"}, {BoardRow::Tumbo, "200"}}},
    {"doubled_zero_spends_the_doubler",
     {},
     {BoardRow::Ones, "65432 gpgpg", true},
     {"Bummer.wav", "Doubled.wav"},
     {{BoardRow::Ones, "0"}}},
    {"doubled_tumbo_row",
     {},
     {BoardRow::Tumbo, "22222 ggggg", true},
     {"Yes", "Doubled.wav"},
     {{BoardRow::Tumbo, "100"}}},
    {"rule_sound_comes_before_the_doubler",
     {},
     {BoardRow::Straight, "23465 gpgpg", true},
     {"BigCheer", "Doubled.wav"},
     {{BoardRow::Straight, "80"}}},
};

INSTANTIATE_TEST_SUITE_P(Sequences, Entry, ::testing::ValuesIn(entryCases),
                         [](const auto& info) { return std::string(info.param.name); });

class Scoring : public GameFixture
{
protected:
    void SetUp() override { start({"Ann"}); }
};

TEST_F(Scoring, aCellFilledByTheBonusRefusesItsTumboEntry)
{
    enter(BoardRow::FourOfAKind, "44444 gpgpg");
    enter(BoardRow::Tumbo, "55555 gpgpg");
    EXPECT_EQ(std::vector<std::string>{"doh.wav"}, view.sounds());
    EXPECT_EQ("100", cell(1, BoardRow::Tumbo));
    EXPECT_EQ(100, score(1, BoardRow::Tumbo));
}

TEST_F(Scoring, zeroCountsAsUsedAndCannotBeEnteredAgain)
{
    enter(BoardRow::Fives, "66666 gpgpg");
    EXPECT_EQ("0", cell(1, BoardRow::Fives));
    enter(BoardRow::Fives, "55555 gpgpg");
    EXPECT_EQ(std::vector<std::string>{"doh.wav"}, view.sounds());
    EXPECT_EQ("0", cell(1, BoardRow::Fives));
    EXPECT_EQ(1, state().CurrentSeat);
    EXPECT_EQ(parseDice("55555 gpgpg").values, state().Dice) << "a refused click does not sort";
}

TEST_F(Scoring, dumperTakesThreeEntriesAndRefusesTheFourth)
{
    const struct
    {
        const char* dice;
        bool doubled;
        const char* cellText;
        std::vector<std::string> sounds;
        int dumpersLeft;
    } entries[] = {
        {"65432 gpgpg", false, "20", {}, 2},
        {"66655 gpgpg", true, "76", {"Ooh.wav", "Doubled.wav"}, 1},
        {"11123 gpgpg", false, "84", {}, 0},
    };
    EXPECT_EQ(3, state().DumpersLeft[1]);
    for (const auto& e : entries) {
        if (e.doubled)
            game.btnDoublerClick();
        enter(BoardRow::Dumper, e.dice);
        EXPECT_EQ(e.sounds, view.waitedSounds()) << e.dice;
        EXPECT_EQ(e.cellText, cell(1, BoardRow::Dumper));
        EXPECT_EQ(e.dumpersLeft, state().DumpersLeft[1]);
    }
    enter(BoardRow::Dumper, "66666 gpgpg");
    EXPECT_EQ(std::vector<std::string>{"doh.wav"}, view.sounds());
    EXPECT_EQ("84", cell(1, BoardRow::Dumper));
    EXPECT_EQ(84, score(1, BoardRow::Dumper));
}

TEST_F(Scoring, refusedClickKeepsTheDoublerPendingForTheNextEntry)
{
    enter(BoardRow::Ones, "11234 gpgpg");
    game.btnDoublerClick();
    enter(BoardRow::Ones, "11111 gpgpg");
    EXPECT_TRUE(state().DoublerPending);
    EXPECT_EQ("Pending", game.playArea().doublerCaption);
    enter(BoardRow::Twos, "22211 gpgpg");
    EXPECT_EQ("12", cell(1, BoardRow::Twos));
    EXPECT_TRUE(state().DoublerUsed[1]);
    EXPECT_FALSE(state().DoublerPending);
    EXPECT_FALSE(game.playArea().doublerVisible) << "spent for the rest of the game";
}

TEST_F(Scoring, doubleTwiceIsNotPending)
{
    game.btnDoublerClick();
    game.btnDoublerClick();
    EXPECT_FALSE(state().DoublerPending);
    EXPECT_EQ("Double", game.playArea().doublerCaption);
    enter(BoardRow::Twos, "22211 gpgpg");
    EXPECT_EQ("6", cell(1, BoardRow::Twos));
    EXPECT_TRUE(game.playArea().doublerVisible);
}

TEST_F(Scoring, soundOffSilencesEverySoundButScoresTheSame)
{
    sounds.setSoundOn(false);
    enter(BoardRow::FourOfAKind, "44444 gpgpg");
    enter(BoardRow::FourOfAKind, "44444 gpgpg");
    EXPECT_TRUE(view.sounds().empty());
    EXPECT_EQ("100", cell(1, BoardRow::Tumbo));
    EXPECT_EQ("20", cell(1, BoardRow::FourOfAKind));
}

TEST_F(Scoring, clicksWhileIdleAreIgnoredSilently)
{
    state().GameIdle = true;
    enter(BoardRow::Ones, "11111 gpgpg");
    EXPECT_TRUE(view.log.empty());
    EXPECT_EQ("", cell(1, BoardRow::Ones));
}

TEST_F(Scoring, totalCellsTakeNoEntry)
{
    enter(BoardRow::Grand, "66666 gpgpg");
    EXPECT_TRUE(view.log.empty());
}

} // namespace
} // namespace tumbo::test
