// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game.h"
#include "GameView.h"
#include "Rules.h"

namespace tumbo {

namespace {

// Holds the outcome being written while a move runs; a move taken inside another (from a
// dialog the first one opened) writes its own.
class OutcomeScope
{
public:
    OutcomeScope(MoveOutcome*& current, MoveOutcome& outcome) : m_current(current), m_outer(current)
    {
        m_current = &outcome;
    }
    ~OutcomeScope() { m_current = m_outer; }
    OutcomeScope(const OutcomeScope&) = delete;
    OutcomeScope& operator=(const OutcomeScope&) = delete;

private:
    MoveOutcome*& m_current;
    MoveOutcome* m_outer;
};

} // namespace

MoveOutcome Game::take(const Move& move)
{
    for (const MoveAhead& listener : m_aheadListeners)
        listener(move);
    MoveOutcome outcome;
    const OutcomeScope scope(m_outcome, outcome);
    switch (move.kind) {
    case Move::Kind::Pick:
        pickDie(move.die);
        break;
    case Move::Kind::Unpick:
        refuse(Refusal::PickIsFinal);
        break;
    case Move::Kind::Roll:
        rollOrRetry();
        break;
    case Move::Kind::Double:
        m_state.DoublerPending = !m_state.DoublerPending;
        setDoubler(m_state.DoublerPending ? DoublerState::Pending : DoublerState::Ready);
        break;
    case Move::Kind::Enter:
        enterInRow(move.row);
        break;
    case Move::Kind::New:
        newGame(move.abandon);
        break;
    case Move::Kind::Players:
        seatAndStart(move.names);
        break;
    }
    for (const MoveListener& listener : m_listeners)
        listener(move, outcome);
    return outcome;
}

void Game::refuse(Refusal why)
{
    if (m_outcome != nullptr)
        m_outcome->refused = why;
}

void Game::showError(const Failure& failure)
{
    if (m_outcome != nullptr)
        m_outcome->failure = failure;
    if (m_replay == nullptr)
        m_view.showError(failure);
}

// Roll Dice is disabled after a turn's third roll and while no turn is under way; so is picking.
void Game::pickDie(int die)
{
    if (die < 1 || die > DieCount)
        return refuse(Refusal::NoSuchDie);
    if (m_waitingRecord)
        return refuse(Refusal::WaitingForRecord);
    if (!m_playArea.rollDiceEnabled)
        return refuse(m_playArea.rollDice == RollDiceState::ToBoard ? Refusal::NoRollsLeft
                                                                    : Refusal::NoTurn);
    m_state.RollFlags[die] = 1;
    m_playArea.dieVisible[die] = false;
    m_view.setDieVisible(die, false);
}

void Game::rollOrRetry()
{
    // While a completed column waits for its record, the button tries the record again.
    if (m_waitingRecord)
        return NextTurn();
    if (!m_playArea.rollDiceEnabled)
        return refuse(m_playArea.rollDice == RollDiceState::ToBoard ? Refusal::NoRollsLeft
                                                                    : Refusal::NoTurn);
    RollDice();
}

void Game::enterInRow(BoardRow row)
{
    if (m_state.GameIdle)
        return refuse(Refusal::NoTurn);
    if (code(row) < 1 || code(row) > RowCount || !isClickable(row))
        return refuse(Refusal::NotARow);
    const int seat = m_state.CurrentSeat;
    if (!mayEnter(seatPosition(seat), row)) {
        play(sound::Doh);
        return refuse(row == BoardRow::Dumper ? Refusal::NoDumpersLeft : Refusal::CellUsed);
    }
    SortDice();
    EnterScore(seat, row);
    m_state.DoublerPending = false;
    UpdateTotals();
    CheckUpperReach();
    NextTurn();
}

void Game::newGame(bool abandon)
{
    if (m_state.GameIdle) {
        if (m_state.SeatCount == 0)
            return refuse(Refusal::NoPlayers);
        startGame();
        return;
    }
    if (!abandon)
        return refuse(Refusal::Declined);
    const std::uint8_t playing = m_state.CurrentSeat;
    const std::optional<std::vector<AbandonRecord>> records = recordAbandon();
    if (!records)
        return;
    if (m_state.SeatCount == 0) {
        m_state.CurrentSeat = playing;
        return refuse(Refusal::NoPlayers);
    }
    // Unreadable since the question: the old game goes on where it was, and so goes on file
    // when it ends.
    const Result<std::vector<std::string>> averagesNow = averagesOfSeats();
    if (!averagesNow.ok()) {
        m_state.CurrentSeat = playing;
        takeBackAbandon(*records, averagesNow.error());
        return;
    }
    startGameWith(averagesNow.value());
}

void Game::seatAndStart(const std::vector<std::string>& names)
{
    // With no name the seats are emptied, and no game starts.
    if (!SeatPlayers(names))
        return;
    startGame();
}

bool Game::averagesReadable()
{
    const Result<std::vector<std::string>> averages = averagesOfSeats();
    if (!averages.ok())
        showError(averages.error());
    return averages.ok();
}

} // namespace tumbo
