// SPDX-License-Identifier: GPL-3.0-or-later
#include "SharedGame.h"

#include "CategoryRules.h"
#include "Rules.h"

#include <cassert>

namespace tumbo::net {

namespace {

// Counts the draws a move would make, giving the rules a die each time.
class CountingDice : public DiceRandom
{
public:
    // Answers 1 whatever the range, so a trial move uses up no real dice; what matters here is how
    // often it is called.
    int draw(int) override
    {
        ++m_count;
        return 1;
    }
    int count() const { return m_count; }

private:
    int m_count = 0;
};

// Rolls the flagged dice in rising order, drawing value before colour. Machines share the dice
// only if they draw in this same order, so changing it would split their positions.
void roll(TurnPosition& turn, DiceRandom& dice)
{
    bool anyPicked = false;
    for (std::uint8_t flag : turn.rollFlags)
        anyPicked = anyPicked || flag != 0;
    if (anyPicked)
        ++turn.rollCount;
    for (int n = 1; n <= DieCount; ++n) {
        if (turn.rollFlags[n] == 0)
            continue;
        turn.dice[n] = static_cast<std::uint8_t>(dice.draw(6));
        turn.colors[n] = static_cast<std::uint8_t>(dice.draw(2));
        turn.rollFlags[n] = 0;
    }
    // The count wraps to 0 after the last roll, and illegalIn reads that 0 as no rolls left. With
    // three rolls a turn it goes 1, 2, 0.
    if (turn.rollCount == RollsPerTurn) {
        turn.rollFlags.fill(1);
        turn.rollCount = 0;
    }
}

// Flags and count are set before the roll, so the opening roll takes all the dice and leaves the
// count at 1.
void startTurn(TurnPosition& turn, DiceRandom& dice)
{
    turn.doublerPending = false;
    turn.rollFlags.fill(1);
    turn.rollCount = 0;
    roll(turn, dice);
}

// The next seat whose column is not complete begins its turn, or the game is over.
void beginNextTurn(SharedGame& game, DiceRandom& dice)
{
    GamePosition& position = game.position;
    const int next = nextSeatToPlay(position, position.currentSeat);
    // Seats count from 1, which leaves 0 free to mean that nobody has a turn left.
    if (next == 0) {
        game.inPlay = false;
        game.over = true;
        return;
    }
    position.currentSeat = static_cast<std::uint8_t>(next);
    startTurn(position.turn, dice);
}

// Scores the dice for the current seat, then either waits for a hand-over or starts the next turn.
// One entry can therefore draw a full set of dice, which is why the table must treat it as a
// rolling move.
void enter(SharedGame& game, BoardRow row, DiceRandom& dice)
{
    GamePosition& position = game.position;
    const int seat = position.currentSeat;
    sortDiceDescending(position.turn.dice);
    EntryOutcome entry = enterScore(position.seats[seat], row, position.turn.dice,
                                    position.turn.colors, position.turn.doublerPending);
    applyTotals(entry.after);
    position.seats[seat] = entry.after;
    // startTurn clears this too, but it does not run when the column is complete, and the flag is
    // part of canonicalText.
    position.turn.doublerPending = false;
    // A completed column stops here: its stat board is shown before the game goes on.
    if (columnComplete(position.seats[seat])) {
        game.handOverDue = true;
        return;
    }
    beginNextTurn(game, dice);
}

// The space after the number keeps neighbours apart: 1 then 12 must not read like 11 then 2.
void appendNumber(std::string& text, int number)
{
    text += std::to_string(number);
    text += ' ';
}

} // namespace

const char* describe(Illegal why)
{
    switch (why) {
    case Illegal::NoTurn:
        return "no turn is under way";
    case Illegal::NothingToHandOver:
        return "nothing to hand over";
    case Illegal::NoRollsLeft:
        return "no rolls left";
    case Illegal::PickIsFinal:
        return "a pick cannot be taken back";
    case Illegal::NotARow:
        return "no row that takes entries";
    case Illegal::CellUsed:
        return "the cell is used";
    case Illegal::NoDumpersLeft:
        return "no dumpers left";
    case Illegal::DoublerSpent:
        return "the doubler is spent";
    case Illegal::NotAtTheTable:
        return "not a move between machines";
    }
    return "unknown";
}

void startGame(SharedGame& game, const std::vector<std::string>& names, DiceRandom& dice)
{
    assert(!names.empty() && names.size() <= MaxSeats);
    // Wipes whatever an earlier game left, its over and hand-over flags included, before the seats
    // are filled.
    game = SharedGame{};
    game.names = names;
    game.position.seatCount = static_cast<std::uint8_t>(names.size());
    game.position.currentSeat = 1;
    game.inPlay = true;
    startTurn(game.position.turn, dice);
}

// Gives nothing for a legal move. Next is judged before the test for a turn under way, because a
// waiting hand-over refuses the other moves but is just what Next needs.
std::optional<Illegal> illegalIn(const SharedGame& game, const Move& move)
{
    const GamePosition& position = game.position;
    switch (move.kind) {
    case Move::Kind::New:
    case Move::Kind::Players:
        return Illegal::NotAtTheTable;
    case Move::Kind::Unpick:
        return Illegal::PickIsFinal;
    case Move::Kind::Next:
        if (!game.inPlay || !game.handOverDue)
            return Illegal::NothingToHandOver;
        return std::nullopt;
    default:
        break;
    }
    if (!game.inPlay || game.handOverDue)
        return Illegal::NoTurn;
    const SeatPosition& seat = position.seats[position.currentSeat];
    switch (move.kind) {
    case Move::Kind::Pick:
    case Move::Kind::Roll:
        // After a turn's third roll the count starts again at nought: the dice go on the board.
        if (position.turn.rollCount == 0)
            return Illegal::NoRollsLeft;
        return std::nullopt;
    case Move::Kind::Double:
        if (seat.doublerUsed)
            return Illegal::DoublerSpent;
        return std::nullopt;
    case Move::Kind::Enter:
        // The range comes first, so that isClickable and mayEnter are asked about row codes 1 to
        // RowCount alone.
        if (code(move.row) < 1 || code(move.row) > RowCount || !isClickable(move.row))
            return Illegal::NotARow;
        if (!mayEnter(seat, move.row))
            return move.row == BoardRow::Dumper ? Illegal::NoDumpersLeft : Illegal::CellUsed;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// The caller must have asked illegalIn first; here an assert is the sole check.
void takeMove(SharedGame& game, const Move& move, DiceRandom& dice)
{
    assert(!illegalIn(game, move));
    TurnPosition& turn = game.position.turn;
    switch (move.kind) {
    case Move::Kind::Pick:
        turn.rollFlags[move.die] = 1;
        return;
    case Move::Kind::Roll:
        return roll(turn, dice);
    case Move::Kind::Double:
        // A toggle: a second Double before the entry takes the first one back.
        turn.doublerPending = !turn.doublerPending;
        return;
    case Move::Kind::Enter:
        return enter(game, move.row, dice);
    case Move::Kind::Next:
        game.handOverDue = false;
        return beginNextTurn(game, dice);
    default:
        return;
    }
}

// Plays the move on a copy, so the count follows the very path takeMove will take; the move must
// be legal. Two picked dice give 4 draws, an entry that opens the next turn gives 10, and one that
// completes a column gives 0.
int drawsOf(const SharedGame& game, const Move& move)
{
    SharedGame trial = game;
    CountingDice dice;
    takeMove(trial, move, dice);
    return dice.count();
}

// Machines compare hashes of this text, so a change in its order, spacing or words makes their
// digests disagree. The players' names are left out of it.
std::string canonicalText(const SharedGame& game)
{
    const GamePosition& position = game.position;
    std::string text = "tumbo position 1 ";
    // The hand-over is tested before inPlay, which stays true while a completed column waits.
    text += game.handOverDue ? "hand " : game.inPlay ? "play " : game.over ? "over " : "idle ";
    appendNumber(text, position.seatCount);
    appendNumber(text, position.currentSeat);
    for (int seat = 1; seat <= position.seatCount; ++seat) {
        const SeatPosition& column = position.seats[seat];
        text += "| ";
        for (int row = 1; row <= RowCount; ++row) {
            appendNumber(text, column.scores[rowFromCode(row)]);
            // The mark tells a scored nought, "0 x ", from an open cell holding nought, "0 - ".
            text += column.entered[rowFromCode(row)] ? "x " : "- ";
        }
        appendNumber(text, column.dumpersLeft);
        appendNumber(text, column.doublerUsed ? 1 : 0);
    }
    text += "| ";
    const TurnPosition& turn = position.turn;
    for (int die = 1; die <= DieCount; ++die) {
        appendNumber(text, turn.dice[die]);
        appendNumber(text, turn.colors[die]);
        appendNumber(text, turn.rollFlags[die]);
    }
    appendNumber(text, turn.rollCount);
    text += turn.doublerPending ? "1" : "0";
    return text;
}

} // namespace tumbo::net
