// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReferenceExpectimax.h"

#include "CategoryRules.h"
#include "Rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tumbo::test {

namespace {

// A die as one number: value 1..6 and colour, 0..11; dice as a sorted list of those.
constexpr int Faces = 12;
using Dice = std::vector<int>;

int valueOf(int die)
{
    return die / 2 + 1;
}
int colourOf(int die)
{
    return die % 2 == 0 ? Green : Pink;
}

// Encodes up to five sorted dice as a number below 13^5.
int codeOf(const Dice& dice)
{
    int code = 0;
    for (int die : dice)
        code = code * (Faces + 1) + die + 1;
    return code;
}

std::vector<int> keyOf(const SeatPosition& seat)
{
    std::vector<int> key;
    for (int row = 1; row <= RowCount; ++row) {
        key.push_back(seat.scores[row]);
        key.push_back(seat.entered[row] ? 1 : 0);
    }
    key.push_back(seat.dumpersLeft);
    key.push_back(seat.doublerUsed ? 1 : 0);
    return key;
}

// Every way n more dice can fall, as sorted lists with their chances.
struct Outcome
{
    Dice dice;
    double chance;
};

void listOutcomes(int n, int from, Dice& dice, double orders, std::vector<Outcome>& out)
{
    if (n == 0) {
        // n dice fall in 12^n equally likely sequences; this sorted list stands for the
        // sequences that are its rearrangements.
        std::array<int, Faces> counts{};
        for (int die : dice)
            ++counts[static_cast<std::size_t>(die)];
        double sequences = orders;
        for (int c : counts) {
            for (int k = 2; k <= c; ++k)
                sequences /= k;
        }
        out.push_back({dice, sequences / std::pow(Faces, static_cast<double>(dice.size()))});
        return;
    }
    for (int die = from; die < Faces; ++die) {
        dice.push_back(die);
        listOutcomes(n - 1, die, dice, orders, out);
        dice.pop_back();
    }
}

std::vector<Outcome> outcomesOf(int n)
{
    std::vector<Outcome> out;
    Dice dice;
    double orders = 1;
    for (int k = 2; k <= n; ++k)
        orders *= k;
    listOutcomes(n, 0, dice, orders, out);
    return out;
}

Dice merged(const Dice& a, const Dice& b)
{
    Dice all = a;
    all.insert(all.end(), b.begin(), b.end());
    std::sort(all.begin(), all.end());
    return all;
}

} // namespace

// One turn of one seat: the values of hands at each roll, kept as they are found.
struct ReferenceExpectimax::Turn
{
    ReferenceExpectimax& owner;
    const SeatPosition& seat;
    std::vector<std::vector<Outcome>> outcomes;
    // By the dice's code: the worth of holding them with 0, 1 or 2 rolls left, and of
    // keeping them (fewer than five) and rolling the rest with 0 or 1 rolls left after.
    std::array<std::vector<double>, 3> hands;
    std::array<std::vector<double>, 2> keeps;

    Turn(ReferenceExpectimax& o, const SeatPosition& s) : owner(o), seat(s)
    {
        for (int n = 0; n <= DieCount; ++n)
            outcomes.push_back(outcomesOf(n));
        const int codes = 13 * 13 * 13 * 13 * 13;
        for (auto& table : hands)
            table.assign(codes, std::numeric_limits<double>::quiet_NaN());
        for (auto& table : keeps)
            table.assign(codes, std::numeric_limits<double>::quiet_NaN());
    }

    double enterBest(const Dice& hand)
    {
        DieValues values;
        DieValues colours;
        for (int n = 1; n <= DieCount; ++n) {
            values[n] = static_cast<std::uint8_t>(valueOf(hand[static_cast<std::size_t>(n - 1)]));
            colours[n] = static_cast<std::uint8_t>(colourOf(hand[static_cast<std::size_t>(n - 1)]));
        }
        sortDiceDescending(values);
        double best = -1;
        for (BoardRow row : enterableRows(seat)) {
            for (int doubled = 0; doubled < (seat.doublerUsed ? 1 : 2); ++doubled) {
                const SeatPosition after =
                    enterScore(seat, row, values, colours, doubled != 0).after;
                best = std::max(best, owner.expectedGrand(after));
            }
        }
        return best;
    }

    // Holding a whole hand with rollsLeft rolls still allowed.
    double hold(const Dice& hand, int rollsLeft)
    {
        double& known =
            hands[static_cast<std::size_t>(rollsLeft)][static_cast<std::size_t>(codeOf(hand))];
        if (!std::isnan(known))
            return known;
        double best = enterBest(hand);
        if (rollsLeft > 0) {
            // Every choice of dice to roll again, by their places; at least one.
            for (int kept = 0; kept < (1 << DieCount) - 1; ++kept) {
                Dice keep;
                for (int n = 0; n < DieCount; ++n) {
                    if ((kept >> n & 1) != 0)
                        keep.push_back(hand[static_cast<std::size_t>(n)]);
                }
                best = std::max(best, rollRest(keep, rollsLeft - 1));
            }
        }
        known = best;
        return best;
    }

    // Keeping these dice and rolling the others, after which rollsLeft rolls remain.
    double rollRest(const Dice& keep, int rollsLeft)
    {
        double& known =
            keeps[static_cast<std::size_t>(rollsLeft)][static_cast<std::size_t>(codeOf(keep))];
        if (!std::isnan(known))
            return known;
        double sum = 0;
        for (const Outcome& o : outcomes[static_cast<std::size_t>(DieCount) - keep.size()])
            sum += o.chance * hold(merged(keep, o.dice), rollsLeft);
        known = sum;
        return sum;
    }
};

double ReferenceExpectimax::expectedGrand(const SeatPosition& seat)
{
    if (columnComplete(seat))
        return columnTotals(seat.scores).grand;
    const std::vector<int> key = keyOf(seat);
    const auto found = m_positions.find(key);
    if (found != m_positions.end())
        return found->second;
    const double value = playTurn(seat);
    m_positions.emplace(key, value);
    return value;
}

double ReferenceExpectimax::playTurn(const SeatPosition& seat)
{
    Turn turn(*this, seat);
    double sum = 0;
    for (const Outcome& first : turn.outcomes[DieCount])
        sum += first.chance * turn.hold(first.dice, 2);
    return sum;
}

} // namespace tumbo::test
