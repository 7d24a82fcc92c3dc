// SPDX-License-Identifier: GPL-3.0-or-later
#include "DecisionLog.h"

#include "Game.h"
#include "Rules.h"

namespace tumbo::strategy {

namespace {

void lay(DieValues& dice, DieValues& colours, const Rolled& rolled)
{
    for (const DieDrawn& die : rolled.dice) {
        dice[die.die] = static_cast<std::uint8_t>(die.value);
        colours[die.die] = static_cast<std::uint8_t>(die.colour);
    }
}

} // namespace

void DecisionLog::follow(Game& game)
{
    game.listen([this, &game](const Move& move, const MoveOutcome& outcome) {
        heard(move, outcome, game);
    });
}

void DecisionLog::clear()
{
    for (auto& list : m_decisions)
        list.clear();
    m_turns.fill(0);
    m_lastCompleted = 0;
    m_turn.reset();
}

void DecisionLog::heard(const Move& move, const MoveOutcome& outcome, const Game& game)
{
    if (outcome.refused)
        return;
    if (outcome.gameStarted)
        clear();
    std::size_t turnRolls = 0; // outcome.rolls from here on begin turns
    switch (move.kind) {
    case Move::Kind::Pick:
    case Move::Kind::Unpick:
        if (m_turn && move.die >= 1 && move.die <= DieCount)
            m_turn->picked[move.die] = move.kind == Move::Kind::Pick;
        break;
    case Move::Kind::Roll:
        // A roll within the turn; while a complete column waits for its record there is none,
        // and what the retry rolls begins the next turn.
        if (m_turn && !outcome.rolls.empty() && outcome.rolls.front().seat == m_turn->seat) {
            rolledAgain(outcome.rolls.front());
            turnRolls = 1;
        }
        break;
    case Move::Kind::Enter:
        if (outcome.entered)
            entered(*outcome.entered, game);
        break;
    default:
        break;
    }
    for (std::size_t i = turnRolls; i < outcome.rolls.size(); ++i) {
        const Rolled& first = outcome.rolls[i];
        m_turn = Turn{first.seat, game.seatPosition(first.seat), {}, {}, 1, {}};
        lay(m_turn->dice, m_turn->colours, first);
    }
}

Decision DecisionLog::decisionNow() const
{
    Decision decision;
    decision.turn = m_turns[m_turn->seat] + 1;
    decision.start = m_turn->start;
    decision.dice = m_turn->dice;
    decision.colours = m_turn->colours;
    decision.rollsLeft = RollsPerTurn - m_turn->rolls;
    return decision;
}

// A roll of nothing picked is no roll of the turn's three.
void DecisionLog::rolledAgain(const Rolled& rolled)
{
    if (rolled.dice.empty())
        return;
    Decision decision = decisionNow();
    decision.reroll = m_turn->picked;
    m_decisions[m_turn->seat].push_back(decision);
    lay(m_turn->dice, m_turn->colours, rolled);
    ++m_turn->rolls;
    m_turn->picked.fill(false);
}

void DecisionLog::entered(const Entered& entry, const Game& game)
{
    if (!m_turn || m_turn->seat != entry.seat)
        return;
    const int seat = entry.seat;
    Decision decision = decisionNow();
    // Entering before the last roll: the rolls left were not taken.
    if (decision.rollsLeft > 0)
        m_decisions[seat].push_back(decision);
    decision.kind = Decision::Kind::Entry;
    decision.row = entry.row;
    decision.doubled = entry.doubled;
    m_decisions[seat].push_back(decision);
    ++m_turns[seat];
    m_turn.reset();
    if (columnComplete(game.seatPosition(seat)))
        m_lastCompleted = seat;
}

} // namespace tumbo::strategy
