// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoachTexts.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace tumbo {

QString CoachTexts::rowName(BoardRow row)
{
    switch (row) {
    case BoardRow::Ones:
        return tr("Ones");
    case BoardRow::Twos:
        return tr("Twos");
    case BoardRow::Threes:
        return tr("Threes");
    case BoardRow::Fours:
        return tr("Fours");
    case BoardRow::Fives:
        return tr("Fives");
    case BoardRow::Sixes:
        return tr("Sixes");
    case BoardRow::ThreeOfAKind:
        return tr("Three of a kind");
    case BoardRow::FourOfAKind:
        return tr("Four of a kind");
    case BoardRow::FullHouse:
        return tr("Full house");
    case BoardRow::Flush:
        return tr("Flush");
    case BoardRow::Straight:
        return tr("Straight");
    case BoardRow::Tumbo:
        return tr("Tumbo");
    case BoardRow::Dumper:
        return tr("Dumper");
    case BoardRow::Upper:
    case BoardRow::Lower:
    case BoardRow::Bonus:
    case BoardRow::Grand:
        break;
    }
    return QString();
}

QString CoachTexts::entry(BoardRow row, bool doubled)
{
    return doubled ? tr("%1, doubled").arg(rowName(row)) : rowName(row);
}

QString CoachTexts::reroll(const OneBased<bool, DieCount>& dice)
{
    QStringList numbers;
    for (int die = 1; die <= DieCount; ++die) {
        if (dice[die])
            numbers << QString::number(die);
    }
    if (numbers.isEmpty())
        return tr("Enter the dice now");
    if (numbers.size() == DieCount)
        return tr("Roll all dice again");
    if (numbers.size() == 1)
        return tr("Roll die %1 again").arg(numbers.front());
    const QString last = numbers.takeLast();
    return tr("Roll dice %1 and %2 again").arg(numbers.join(tr(", ")), last);
}

QString CoachTexts::moment(int rollsLeft)
{
    switch (rollsLeft) {
    case 2:
        return tr("After the first roll");
    case 1:
        return tr("After the second roll");
    default:
        return tr("After the last roll");
    }
}

QString CoachTexts::decision(const strategy::Decision& decision)
{
    if (decision.kind == strategy::Decision::Kind::Keep)
        return reroll(decision.reroll);
    return entry(decision.row, decision.doubled);
}

QString CoachTexts::points(double points)
{
    return QLocale().toString(points, 'f', 2);
}

QString CoachTexts::whole(int number)
{
    return QLocale().toString(number);
}

namespace {

// The table keeps values to 1/65536 point: closer than this, two choices are alike.
constexpr double Indistinct = 0.00005;

QString difference(double points)
{
    return QLocale().toString(points, 'f', std::abs(points) < 0.005 ? 4 : 2);
}

} // namespace

QString CoachTexts::againstBest(double below)
{
    return std::abs(below) < Indistinct ? tr("best") : difference(below);
}

QString CoachTexts::againstBestSpoken(double below)
{
    return std::abs(below) < Indistinct ? tr("best")
                                        : tr("%1 below the best").arg(difference(-below));
}

} // namespace tumbo
