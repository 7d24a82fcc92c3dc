// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/EntryCases.h"
#include "support/GameFixture.h"

namespace tumbo::test {
namespace {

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

TEST_P(Entry, playsItsSoundsAndWritesItsCellsInOneOrder)
{
    const EntryCase& c = GetParam();
    for (const Step& step : c.before)
        enterStep(step);
    enterStep(c.entry);
    EXPECT_EQ(c.effects, view.entryEffects(1, c.entry.row));
    for (const auto& [row, text] : c.cellsAfter)
        EXPECT_EQ(text, cell(1, row)) << rowInfo(row).suffix;
}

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
    EXPECT_EQ(DoublerState::Pending, game.playArea().doubler);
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
    EXPECT_EQ(DoublerState::Ready, game.playArea().doubler);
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
