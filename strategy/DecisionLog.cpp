// SPDX-License-Identifier: GPL-3.0-or-later
#include "DecisionLog.h"

#include "Game.h"
#include "Rules.h"

namespace tumbo::strategy {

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
            rolledAgain(outcome.rolls.front(), game);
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
        const int seat = outcome.rolls[i].seat;
        m_turn = Turn{seat, game.seatPosition(seat), game.turnPosition(), {}};
    }
}

Decision DecisionLog::decisionNow() const
{
    Decision decision;
    decision.turn = m_turns[m_turn->seat] + 1;
    decision.start = m_turn->start;
    decision.dice = m_turn->rolled.dice;
    decision.colours = m_turn->rolled.colors;
    decision.rollsLeft = rollsLeft(m_turn->rolled);
    return decision;
}

// A roll of nothing picked is no roll of the turn's three.
void DecisionLog::rolledAgain(const Rolled& rolled, const Game& game)
{
    if (rolled.dice.empty())
        return;
    Decision decision = decisionNow();
    decision.reroll = m_turn->picked;
    m_decisions[m_turn->seat].push_back(decision);
    m_turn->rolled = game.turnPosition();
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
