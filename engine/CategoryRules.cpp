// SPDX-License-Identifier: GPL-3.0-or-later
#include "CategoryRules.h"

#include "SoundEffects.h"

#include <utility>

namespace tumbo {

namespace {

int sum(const DieValues& d)
{
    return d[1] + d[2] + d[3] + d[4] + d[5];
}

int countOf(const DieValues& d, int face)
{
    int n = 0;
    for (int i = 1; i <= DieCount; ++i)
        n += d[i] == face ? 1 : 0;
    return n;
}

bool isRun(const DieValues& d)
{
    return d[1] == d[2] + 1 && d[2] == d[3] + 1 && d[3] == d[4] + 1 && d[4] == d[5] + 1;
}

bool oneColour(const DieValues& c)
{
    return c[1] == c[2] && c[2] == c[3] && c[3] == c[4] && c[4] == c[5];
}

bool threeOfAKind(const DieValues& d)
{
    return (d[1] == d[2] && d[2] == d[3]) || (d[2] == d[3] && d[3] == d[4]) ||
           (d[3] == d[4] && d[4] == d[5]);
}

bool fourOfAKind(const DieValues& d)
{
    return (d[1] == d[2] && d[2] == d[3] && d[3] == d[4]) ||
           (d[2] == d[3] && d[3] == d[4] && d[4] == d[5]);
}

bool fullHouse(const DieValues& d)
{
    return (d[1] == d[2] && d[2] == d[3] && d[4] == d[5]) ||
           (d[1] == d[2] && d[3] == d[4] && d[4] == d[5]);
}

} // namespace

RowValue valueInRow(BoardRow row, const DieValues& dice, const DieValues& colors)
{
    switch (row) {
    case BoardRow::Ones:
    case BoardRow::Twos:
    case BoardRow::Threes:
    case BoardRow::Fours:
    case BoardRow::Fives:
    case BoardRow::Sixes:
        return {code(row) * countOf(dice, code(row))};
    case BoardRow::ThreeOfAKind:
        return {threeOfAKind(dice) ? sum(dice) : 0};
    case BoardRow::FourOfAKind:
        return {fourOfAKind(dice) ? sum(dice) : 0};
    case BoardRow::FullHouse:
        return {fullHouse(dice) ? sum(dice) + sum(dice) / 2 : 0};
    case BoardRow::Flush:
        if (!oneColour(colors))
            return {0};
        if (isRun(dice))
            return {65, sound::BigCheer};
        return {25};
    case BoardRow::Straight:
        if (!isRun(dice))
            return {0};
        return {oneColour(colors) ? 65 : 40, sound::BigCheer};
    case BoardRow::Tumbo:
        if (dice[1] == dice[5])
            return {50, sound::Yes};
        return {0};
    case BoardRow::Dumper:
        return {sum(dice), sum(dice) > 20 ? sound::Ooh : nullptr};
    case BoardRow::Upper:
    case BoardRow::Lower:
    case BoardRow::Bonus:
    case BoardRow::Grand:
        break;
    }
    return {0};
}

void sortDiceDescending(DieValues& dice)
{
    for (;;) {
        for (int i = 1; i < DieCount; ++i) {
            if (dice[i + 1] > dice[i])
                std::swap(dice[i], dice[i + 1]);
        }
        if (dice[1] >= dice[2] && dice[2] >= dice[3] && dice[3] >= dice[4] && dice[4] >= dice[5])
            return;
    }
}

} // namespace tumbo
