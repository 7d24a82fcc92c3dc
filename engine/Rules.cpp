// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rules.h"

#include "CategoryRules.h"
#include "SoundEffects.h"

#include <cstring>

namespace tumbo {

bool mayEnter(const SeatPosition& seat, BoardRow row)
{
    if (!isClickable(row))
        return false;
    return !seat.entered[row] || (row == BoardRow::Dumper && seat.dumpersLeft > 0);
}

std::vector<BoardRow> enterableRows(const SeatPosition& seat)
{
    std::vector<BoardRow> rows;
    for (int code = 1; code <= RowCount; ++code) {
        if (mayEnter(seat, rowFromCode(code)))
            rows.push_back(rowFromCode(code));
    }
    return rows;
}

bool EntryEffect::operator==(const EntryEffect& other) const
{
    if (kind != other.kind)
        return false;
    if (kind == Kind::Cell)
        return row == other.row && value == other.value;
    return sound != nullptr && other.sound != nullptr && std::strcmp(sound, other.sound) == 0;
}

std::vector<const char*> EntryOutcome::sounds() const
{
    std::vector<const char*> names;
    for (const EntryEffect& effect : effects) {
        if (effect.kind == EntryEffect::Kind::Sound)
            names.push_back(effect.sound);
    }
    return names;
}

EntryOutcome enterScore(const SeatPosition& seat, BoardRow row, const DieValues& dice,
                        const DieValues& colors, bool doubled)
{
    EntryOutcome out{seat, 0, 0, {}};
    SeatPosition& after = out.after;
    const RowValue rule = valueInRow(row, dice, colors);
    if (rule.sound != nullptr)
        out.effects.push_back(EntryEffect::play(rule.sound));
    int value = rule.value;
    if (row == BoardRow::Dumper)
        --after.dumpersLeft;

    bool dummyPlayed = false;
    if (row != BoardRow::Tumbo && dice[1] == dice[5]) {
        const bool tumboFree = !seat.entered[BoardRow::Tumbo];
        const bool tumboZero = seat.entered[BoardRow::Tumbo] && seat.scores[BoardRow::Tumbo] == 0;
        if (tumboFree) {
            out.effects.push_back(EntryEffect::play(sound::Dummy));
            dummyPlayed = true;
        }
        // A bonus fills a free Tumbo cell too; only a Tumbo scored 0 forfeits it.
        if (!tumboZero && value > 0) {
            out.effects.push_back(EntryEffect::play(sound::Yes));
            out.tumboBonus = doubled ? 2 * TumboBonus : TumboBonus;
            after.scores[BoardRow::Tumbo] += out.tumboBonus;
            after.entered[BoardRow::Tumbo] = true;
            // The bonus shows alone, before the sounds still to come; the totals then show
            // the row's whole worth.
            out.effects.push_back(EntryEffect::write(BoardRow::Tumbo, out.tumboBonus));
        }
    }
    if (value == 0 && !dummyPlayed)
        out.effects.push_back(EntryEffect::play(sound::Bummer));
    if (doubled) {
        value *= 2;
        out.effects.push_back(EntryEffect::play(sound::Doubled));
        after.doublerUsed = true;
    }
    if (row == BoardRow::Dumper)
        value += seat.scores[BoardRow::Dumper];
    after.scores[row] = value;
    after.entered[row] = true;
    out.rowValue = value;
    out.effects.push_back(EntryEffect::write(row, value));
    applyTotals(after);
    return out;
}

ColumnTotals columnTotals(const ByRow<std::int32_t>& r)
{
    ColumnTotals t;
    t.upper = r[1] + r[2] + r[3] + r[4] + r[5] + r[6];
    t.parReached = true;
    for (int face = 1; face <= 6; ++face)
        t.parReached = t.parReached && r[face] >= 3 * face;
    t.bonus = (t.upper >= UpperBonusThreshold ? UpperBonus : 0) + (t.parReached ? ParBonus : 0);
    t.lower = r[8] + r[9] + r[10] + r[11] + r[12] + r[13] + r[14];
    t.grand = t.upper + t.lower + t.bonus;
    return t;
}

void applyTotals(SeatPosition& seat)
{
    applyTotals(seat.scores);
}

ColumnTotals applyTotals(ByRow<std::int32_t>& scores)
{
    const ColumnTotals t = columnTotals(scores);
    scores[BoardRow::Upper] = t.upper;
    scores[BoardRow::Lower] = t.lower;
    scores[BoardRow::Bonus] = t.bonus;
    scores[BoardRow::Grand] = t.grand;
    return t;
}

bool columnComplete(const SeatPosition& seat)
{
    for (BoardRow row : CategoryRows) {
        if (!seat.entered[row])
            return false;
    }
    return seat.dumpersLeft == 0;
}

bool upperBonusOutOfReach(const SeatPosition& seat)
{
    int best = 0;
    for (int face = 1; face <= 6; ++face)
        best += seat.entered[face] ? seat.scores[face] : 5 * face;
    if (!seat.doublerUsed)
        best *= 2;
    return best < UpperBonusThreshold;
}

int rollsLeft(const TurnPosition& turn)
{
    return turn.rollCount == 0 ? 0 : RollsPerTurn - turn.rollCount;
}

int nextSeatToPlay(const GamePosition& game, int after)
{
    for (int step = 1; step <= game.seatCount; ++step) {
        const int seat = (after - 1 + step) % game.seatCount + 1;
        if (!columnComplete(game.seats[seat]))
            return seat;
    }
    return 0;
}

std::vector<int> winningSeats(const GamePosition& game)
{
    std::vector<int> seats;
    for (int seat = 1; seat <= game.seatCount; ++seat) {
        const std::int32_t grand = game.seats[seat].scores[BoardRow::Grand];
        if (!seats.empty() && grand < game.seats[seats.front()].scores[BoardRow::Grand])
            continue;
        if (!seats.empty() && grand > game.seats[seats.front()].scores[BoardRow::Grand])
            seats.clear();
        seats.push_back(seat);
    }
    return seats;
}

} // namespace tumbo
