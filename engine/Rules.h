// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardRow.h"
#include "ByRow.h"
#include "GameState.h"
#include "Position.h"

#include <cstdint>
#include <vector>

namespace tumbo {

inline constexpr int UpperBonusThreshold = 63;
inline constexpr int UpperBonus = 35;
inline constexpr int ParBonus = 25;
inline constexpr int TumboBonus = 100;

// A free category, or the Dumper while dumpers are left.
bool mayEnter(const SeatPosition& seat, BoardRow row);

// The rows the seat may enter now, in board order.
std::vector<BoardRow> enterableRows(const SeatPosition& seat);

// One thing an entry does that the player hears or sees. They happen in order, each sound
// played to its end before the next: a cell shows its number only once the sounds before it
// are over.
struct EntryEffect
{
    enum class Kind
    {
        Sound,
        Cell,
    };
    Kind kind = Kind::Sound;
    const char* sound = nullptr;   // Sound: its name
    BoardRow row = BoardRow::Ones; // Cell: the seat's cell written
    int value = 0;                 // Cell: the number it shows

    static EntryEffect play(const char* name) { return {Kind::Sound, name, BoardRow::Ones, 0}; }
    static EntryEffect write(BoardRow row, int value) { return {Kind::Cell, nullptr, row, value}; }
    bool operator==(const EntryEffect& other) const;
};

// What entering the dice in a row does to the seat's column.
struct EntryOutcome
{
    SeatPosition after;               // entry, bonus and totals applied
    int rowValue = 0;                 // the entered row's number (doubled; the Dumper's summed)
    int tumboBonus = 0;               // 0, 100, or 200 when doubled
    std::vector<EntryEffect> effects; // the sounds and the cells written, in order

    // The effects' sounds alone, in order.
    std::vector<const char*> sounds() const;
};

// dice sorted high to low; the row must be one the seat may enter.
EntryOutcome enterScore(const SeatPosition& seat, BoardRow row, const DieValues& dice,
                        const DieValues& colors, bool doubled);

struct ColumnTotals
{
    int upper = 0;
    int lower = 0;
    int bonus = 0;
    int grand = 0;
    bool parReached = false; // three dice of each face in every upper row
};

ColumnTotals columnTotals(const ByRow<std::int32_t>& scores);

// Writes the totals rows of the column.
void applyTotals(SeatPosition& seat);
ColumnTotals applyTotals(ByRow<std::int32_t>& scores);

// Every category used and every dumper spent.
bool columnComplete(const SeatPosition& seat);

// The upper bonus can no longer be reached, even with every free upper row
// at five dice and, while unused, the doubler on all of them.
bool upperBonusOutOfReach(const SeatPosition& seat);

// The rolls the turn has left: none once the third is made (the count is back at 0 and the dice
// go on the board). A roll of no die picked is not one of the three.
int rollsLeft(const TurnPosition& turn);

// The next seat after `after` in seat order whose column is not complete; 0 when none is.
int nextSeatToPlay(const GamePosition& game, int after);

// The seats with the highest Grand total, in seat order: several when they tie, none when no
// seat plays.
std::vector<int> winningSeats(const GamePosition& game);

} // namespace tumbo
