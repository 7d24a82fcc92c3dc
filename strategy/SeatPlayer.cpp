// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeatPlayer.h"

#include "Rules.h"

#include <algorithm>

namespace tumbo::strategy {

TurnStep SeatPlayer::next(const GamePosition& game)
{
    const int seat = game.currentSeat;
    const SeatPosition& column = game.seats[seat];
    if (columnComplete(column))
        return {};
    if (!m_turnOf || m_turnOf->first != seat || m_turnOf->second != column) {
        m_policy.startTurn(column);
        m_turnOf.emplace(seat, column);
        m_decidedFor.reset();
    }

    const TurnPosition& turn = game.turn;
    const Roll roll{turn.dice, turn.colors, turn.rollCount};
    if (m_decidedFor != roll) {
        const int left = rollsLeft(turn);
        m_reroll = left > 0 ? m_policy.reroll(turn.dice, turn.colors, left) : Reroll{};
        m_entry.reset();
        if (std::find(m_reroll.begin(), m_reroll.end(), true) == m_reroll.end())
            m_entry = m_policy.entry(turn.dice, turn.colors);
        m_decidedFor = roll;
    }

    if (!m_entry) {
        for (int die = 1; die <= DieCount; ++die) {
            if (m_reroll[die] && turn.rollFlags[die] == 0)
                return {TurnStep::Kind::PickDie, die};
        }
        return {TurnStep::Kind::RollDice};
    }
    if (m_entry->doubled != turn.doublerPending)
        return {TurnStep::Kind::Double};
    return {TurnStep::Kind::Enter, 0, m_entry->row};
}

std::optional<Move> moveOf(const TurnStep& step)
{
    switch (step.kind) {
    case TurnStep::Kind::PickDie:
        return Move::pick(step.die);
    case TurnStep::Kind::RollDice:
        return Move::roll();
    case TurnStep::Kind::Double:
        return Move::doubler();
    case TurnStep::Kind::Enter:
        return Move::enter(step.row);
    case TurnStep::Kind::None:
        break;
    }
    return std::nullopt;
}

} // namespace tumbo::strategy
