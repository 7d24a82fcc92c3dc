// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoachTexts.h"

#include <QStringList>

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
    return QString::number(points, 'f', 2);
}

} // namespace tumbo
