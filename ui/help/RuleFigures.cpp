// SPDX-License-Identifier: GPL-3.0-or-later
#include "RuleFigures.h"

#include "CategoryRules.h"
#include "Position.h"
#include "Rules.h"

#include <cassert>
#include <string_view>

namespace tumbo {

namespace {

struct Roll
{
    DieValues dice;
    DieValues colors;
};

// "66421 ppppp": the faces, then g or p for each die's colour.
Roll roll(std::string_view text)
{
    assert(text.size() == 2 * DieCount + 1);
    Roll r;
    for (int die = 1; die <= DieCount; ++die) {
        r.dice[die] = static_cast<std::uint8_t>(text[die - 1] - '0');
        r.colors[die] = text[DieCount + die] == 'g' ? Green : Pink;
    }
    sortDiceDescending(r.dice);
    return r;
}

RowExample example(BoardRow row, std::string_view text)
{
    const Roll r = roll(text);
    const bool colorsMatter = row == BoardRow::Flush || row == BoardRow::Straight;
    return {r.dice, r.colors, colorsMatter, valueInRow(row, r.dice, r.colors).value};
}

int points(BoardRow row, std::string_view text)
{
    const Roll r = roll(text);
    return valueInRow(row, r.dice, r.colors).value;
}

// The turns a seat takes to complete its column when its first entry is `first` in `row` and
// every later one is a plain roll in the first row it may still enter.
int turnsToComplete(BoardRow row, std::string_view first)
{
    SeatPosition seat;
    const Roll opening = roll(first);
    seat = enterScore(seat, row, opening.dice, opening.colors, false).after;
    int turns = 1;
    const Roll plain = roll("65431 gpgpg");
    while (!columnComplete(seat)) {
        const std::vector<BoardRow> rows = enterableRows(seat);
        assert(!rows.empty());
        seat = enterScore(seat, rows.front(), plain.dice, plain.colors, false).after;
        ++turns;
    }
    return turns;
}

int doubledBonus()
{
    const Roll fours = roll("44444 gpgpg");
    return enterScore(SeatPosition{}, BoardRow::FourOfAKind, fours.dice, fours.colors, true)
        .tumboBonus;
}

std::vector<RowRule> rowRules()
{
    std::vector<RowRule> rules;
    // Three dice of the row's face, as the par bonus asks.
    const char* const upper[] = {"11145 gpgpg", "22256 gpgpg", "33315 gpgpg",
                                 "44426 gpgpg", "55531 gpgpg", "66612 gpgpg"};
    for (int face = 1; face <= 6; ++face)
        rules.push_back({rowFromCode(face), {example(rowFromCode(face), upper[face - 1])}});
    rules.push_back({BoardRow::ThreeOfAKind, {example(BoardRow::ThreeOfAKind, "55521 gpgpg")}});
    rules.push_back({BoardRow::FourOfAKind, {example(BoardRow::FourOfAKind, "44442 gpgpg")}});
    rules.push_back({BoardRow::FullHouse, {example(BoardRow::FullHouse, "33322 gpgpg")}});
    rules.push_back(
        {BoardRow::Flush,
         {example(BoardRow::Flush, "66421 ppppp"), example(BoardRow::Flush, "65432 ggggg")}});
    rules.push_back(
        {BoardRow::Straight,
         {example(BoardRow::Straight, "65432 gpgpg"), example(BoardRow::Straight, "54321 ppppp")}});
    rules.push_back({BoardRow::Tumbo, {example(BoardRow::Tumbo, "44444 gpgpg")}});
    rules.push_back({BoardRow::Dumper, {example(BoardRow::Dumper, "65432 gpgpg")}});
    return rules;
}

} // namespace

RuleFigures ruleFigures()
{
    RuleFigures f;
    f.players = MaxSeats;
    f.dice = DieCount;
    f.rolls = RollsPerTurn;
    f.flush = points(BoardRow::Flush, "66421 ppppp");
    f.flushRun = points(BoardRow::Flush, "65432 ggggg");
    f.straight = points(BoardRow::Straight, "65432 gpgpg");
    f.straightOneColour = points(BoardRow::Straight, "65432 ggggg");
    f.tumbo = points(BoardRow::Tumbo, "44444 gpgpg");
    f.tumboBonus = TumboBonus;
    f.doubledTumboBonus = doubledBonus();
    f.upperBonusThreshold = UpperBonusThreshold;
    f.upperBonus = UpperBonus;
    f.parBonus = ParBonus;
    for (int face = 1; face <= 6; ++face)
        f.parRows.push_back(3 * face);
    f.dumpers = DumpersPerGame;
    f.categories = static_cast<int>(std::size(CategoryRows));
    f.turns = turnsToComplete(BoardRow::Ones, "65431 gpgpg");
    // A five of a kind in Sixes while the Tumbo row is free fills that row with its bonus.
    f.turnsWithEarlyTumbo = turnsToComplete(BoardRow::Sixes, "66666 gpgpg");
    f.rows = rowRules();
    return f;
}

} // namespace tumbo
