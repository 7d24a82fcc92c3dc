// SPDX-License-Identifier: GPL-3.0-or-later
#include "HowToPlayTexts.h"

#include <algorithm>

namespace tumbo {

QString HowToPlayTexts::title()
{
    return tr("How to Play Tumbo");
}

std::vector<HowToPlayTexts::Section> HowToPlayTexts::sections(const RuleFigures& f)
{
    return {
        {"hdGame",
         tr("The game"),
         {{"lblGame",
           tr("Tumbo is a dice game for 1 to %1 players at one computer. Each player has "
              "a seat and a column of the score board, and the seats take turns in "
              "seat order.")
               .arg(f.players)},
          {"lblTurn",
           tr("A turn begins with a roll of all %1 dice; each die shows its number in green or "
              "pink. Pick the dice you want to roll again, by clicking them or pressing their "
              "numbers, and press Roll Dice: a turn has at most %2 rolls. Then enter the dice in a "
              "free row of your column: click the row, or move to it with the arrow keys and press "
              "Space. Any row takes any dice: where they do not fit, they score 0.")
               .arg(f.dice)
               .arg(f.rolls)}}},
        {"hdRows",
         tr("The rows"),
         {{"lblRows", tr("Every row but the Dumper takes one entry a game. The dice count sorted "
                         "from high to low, and in Flush and Straight their colours count too.")}},
         Table::Rows},
        {"hdTumboBonus",
         tr("The Tumbo bonus"),
         {{"lblTumboBonus",
           tr("Every further five of a kind, entered in another row where it scores, adds %1 "
              "points to your Tumbo row, or %2 with the doubler. A five of a kind entered "
              "elsewhere while your Tumbo row is still free earns the bonus too, and fills the "
              "Tumbo row. Once the Tumbo row holds 0, there is no bonus.")
               .arg(f.tumboBonus)
               .arg(f.doubledTumboBonus)}}},
        {"hdDumper",
         tr("The Dumper"),
         {{"lblDumper",
           tr("The Dumper row takes any roll at the sum of its dice, and every seat must use it "
              "exactly %1 times a game. The row shows the total of its entries, and the play area "
              "how many dumpers you have left. It is the place for a roll that fits nowhere else, "
              "or for a high sum when the rows it fits are taken.")
               .arg(f.dumpers)}}},
        {"hdDoubler",
         tr("The doubler"),
         {{"lblDoubler",
           tr("Once a game each seat may double an entry. Press Double, or D, before you enter the "
              "dice: the button reads Pending, your next entry counts twice, and a Tumbo bonus it "
              "earns is %1 instead of %2. Press it again to take it back. A doubled entry of 0 "
              "spends the doubler for nothing.")
               .arg(f.doubledTumboBonus)
               .arg(f.tumboBonus)}}},
        {"hdBonus",
         tr("The upper bonus and the par bonus"),
         {{"lblUpperBonus", tr("When Ones to Sixes add up to %1 or more, the Bonus row gets %2 "
                               "points.")
                                .arg(f.upperBonusThreshold)
                                .arg(f.upperBonus)},
          {"lblParBonus",
           tr("When each of them also holds at least three dice of its number, that is at least "
              "%1, %2, %3, %4, %5 and %6 points, the Bonus row gets %7 more, %8 in all. A doubled "
              "entry counts at its doubled value.")
               .arg(f.parRows.at(0))
               .arg(f.parRows.at(1))
               .arg(f.parRows.at(2))
               .arg(f.parRows.at(3))
               .arg(f.parRows.at(4))
               .arg(f.parRows.at(5))
               .arg(f.parBonus)
               .arg(f.upperBonus + f.parBonus)}}},
        {"hdLength",
         tr("The length of a game"),
         {{"lblLength",
           tr("Each turn fills one row or uses one dumper. A seat's column is complete when its %1 "
              "rows are filled and its %2 dumpers used: %3 turns for every seat. The game is over "
              "when every column is complete.")
               .arg(f.categories)
               .arg(f.dumpers)
               .arg(f.turns)},
          {"lblShortGame",
           tr("When a bonus fills your free Tumbo row, your column needs one turn less and is "
              "complete after %1 turns; your seat then plays no more while the others finish "
              "their columns.")
               .arg(f.turnsWithEarlyTumbo)}}},
        {"hdWinner",
         tr("Who wins"),
         {{"lblWinner",
           tr("A seat's score is its Grand Total: its Upper Total, its Lower Total (the rows below "
              "the Upper Total, with every Tumbo bonus) and its Bonus row added up. When the game "
              "is over, the highest Grand Total wins, and equal highest totals share the win. "
              "Every game goes into its players' histories, which the stat board shows.")}}},
        {"hdKeys",
         tr("Keys"),
         {{"lblKeys", tr("The whole game plays from the keyboard.")}},
         Table::Keys},
    };
}

QStringList HowToPlayTexts::rowHeadings()
{
    return {tr("Row"), tr("It takes"), tr("It scores"), tr("For example")};
}

namespace {

QString rowName(BoardRow row)
{
    switch (row) {
    case BoardRow::Ones:
        return HowToPlayTexts::tr("Ones");
    case BoardRow::Twos:
        return HowToPlayTexts::tr("Twos");
    case BoardRow::Threes:
        return HowToPlayTexts::tr("Threes");
    case BoardRow::Fours:
        return HowToPlayTexts::tr("Fours");
    case BoardRow::Fives:
        return HowToPlayTexts::tr("Fives");
    case BoardRow::Sixes:
        return HowToPlayTexts::tr("Sixes");
    case BoardRow::ThreeOfAKind:
        return HowToPlayTexts::tr("3 of A Kind");
    case BoardRow::FourOfAKind:
        return HowToPlayTexts::tr("4 of A Kind");
    case BoardRow::FullHouse:
        return HowToPlayTexts::tr("Full House");
    case BoardRow::Flush:
        return HowToPlayTexts::tr("Flush");
    case BoardRow::Straight:
        return HowToPlayTexts::tr("Straight");
    case BoardRow::Tumbo:
        return HowToPlayTexts::tr("Tumbo");
    case BoardRow::Dumper:
        return HowToPlayTexts::tr("Dumper");
    case BoardRow::Upper:
    case BoardRow::Lower:
    case BoardRow::Bonus:
    case BoardRow::Grand:
        break;
    }
    return QString();
}

} // namespace

QStringList HowToPlayTexts::rowCells(const RuleFigures& f, const RowRule& rule)
{
    QString takes;
    QString scores;
    switch (rule.row) {
    case BoardRow::Ones:
    case BoardRow::Twos:
    case BoardRow::Threes:
    case BoardRow::Fours:
    case BoardRow::Fives:
    case BoardRow::Sixes:
        takes = tr("Any dice");
        scores = tr("%1 for each die showing %1").arg(code(rule.row));
        break;
    case BoardRow::ThreeOfAKind:
        takes = tr("Three dice of one number");
        scores = tr("The sum of all %1 dice").arg(f.dice);
        break;
    case BoardRow::FourOfAKind:
        takes = tr("Four dice of one number");
        scores = tr("The sum of all %1 dice").arg(f.dice);
        break;
    case BoardRow::FullHouse:
        takes = tr("Three dice of one number and two of another, or five of a kind");
        scores = tr("The sum of all %1 dice and half of it again, halves dropped").arg(f.dice);
        break;
    case BoardRow::Flush:
        takes = tr("All %1 dice in one colour").arg(f.dice);
        scores = tr("%1; %2 when they also make a run").arg(f.flush).arg(f.flushRun);
        break;
    case BoardRow::Straight:
        takes = tr("%1 numbers in a run").arg(f.dice);
        scores = tr("%1; %2 when all %3 dice have one colour")
                     .arg(f.straight)
                     .arg(f.straightOneColour)
                     .arg(f.dice);
        break;
    case BoardRow::Tumbo:
        takes = tr("All %1 dice of one number").arg(f.dice);
        scores = QString::number(f.tumbo);
        break;
    case BoardRow::Dumper:
        takes = tr("Any dice, %1 times a game").arg(f.dumpers);
        scores = tr("The sum of all %1 dice, added to the row's total").arg(f.dice);
        break;
    case BoardRow::Upper:
    case BoardRow::Lower:
    case BoardRow::Bonus:
    case BoardRow::Grand:
        break;
    }
    QStringList examples;
    for (const RowExample& e : rule.examples)
        examples << example(e);
    return {rowName(rule.row), takes, scores, examples.join(QLatin1Char('\n'))};
}

QString HowToPlayTexts::example(const RowExample& e)
{
    QStringList faces;
    for (int die = 1; die <= DieCount; ++die)
        faces << QString::number(e.dice[die]);
    QString dice = faces.join(QLatin1Char(' '));
    if (e.colorsMatter) {
        const bool oneColour = std::all_of(e.colors.begin(), e.colors.end(),
                                           [&e](std::uint8_t c) { return c == e.colors[1]; });
        if (!oneColour)
            dice = tr("%1, mixed colours").arg(dice);
        else if (e.colors[1] == Green)
            dice = tr("%1, all green").arg(dice);
        else
            dice = tr("%1, all pink").arg(dice);
    }
    return tr("%1: %2").arg(dice).arg(e.points);
}

QStringList HowToPlayTexts::keyHeadings()
{
    return {tr("Key"), tr("What it does")};
}

std::vector<QStringList> HowToPlayTexts::keyRows(const RuleFigures& f)
{
    return {
        {tr("%1 to %2").arg(1).arg(f.dice), tr("Picks that die to roll again")},
        {tr("Enter"), tr("Roll Dice")},
        {tr("Arrow keys, Home, End"),
         tr("Move the cursor over the cells of your column that you may still enter")},
        {tr("Space"), tr("Enters the dice in the cell under the cursor")},
        {tr("D"), tr("Arms the doubler, or takes it back")},
        {tr("Alt + underlined letter"), tr("Opens a menu, or presses a dialog's button")},
        {tr("Alt+1 to Alt+%1").arg(f.players), tr("Go to the boxes of Pick Players")},
        {tr("Tab, Shift+Tab"), tr("Move between the controls of a window")},
        {tr("Escape"), tr("Closes a dialog, or answers No")},
        {tr("Ctrl+K"), tr("Opens the coach")},
        {tr("F1"), tr("Opens How to Play")},
    };
}

} // namespace tumbo
