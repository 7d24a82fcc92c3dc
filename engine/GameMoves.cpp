// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game.h"
#include "GameView.h"
#include "Rules.h"

namespace tumbo {

namespace {

// Holds what is being written while a move runs; a move taken inside another (from a dialog
// the first one opened) writes its own.
template <typename T> class Scope
{
public:
    Scope(T*& current, T& value) : m_current(current), m_outer(current) { m_current = &value; }
    ~Scope() { m_current = m_outer; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    T*& m_current;
    T* m_outer;
};

} // namespace

MoveOutcome Game::take(const Move& move)
{
    for (const MoveAhead& listener : m_aheadListeners)
        listener(move);
    MoveOutcome outcome;
    const Scope<const Move> moving(m_move, move);
    {
        const Scope<MoveOutcome> scope(m_outcome, outcome);
        apply(move);
    }
    tell(move, outcome);
    return outcome;
}

void Game::tell(const Move& move, const MoveOutcome& outcome)
{
    for (const MoveListener& listener : m_listeners)
        listener(move, outcome);
}

// Picking players starts their game at once, whatever game was running. The players were seated
// before, so the listeners hear the pick of the seated players as the move that started it.
void Game::NewGame()
{
    MoveOutcome outcome;
    const auto first = m_state.PlayerName.begin();
    const Move picked = Move::players({first, first + m_state.SeatCount});
    const Scope<const Move> moving(m_move, picked);
    {
        const Scope<MoveOutcome> scope(m_outcome, outcome);
        if (m_state.SeatCount == 0)
            refuse(Refusal::NoPlayers);
        else
            startGame();
    }
    tell(picked, outcome);
}

void Game::apply(const Move& move)
{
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
        // The button is offered only in a turn of a seat that has not doubled; a move sent
        // in code is held to the same.
        if (m_waitingRecord)
            return refuse(Refusal::WaitingForRecord);
        if (seatToPlay() == 0)
            return refuse(Refusal::NoTurn);
        if (!m_playArea.doublerVisible)
            return refuse(Refusal::DoublerSpent);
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
    case Move::Kind::Next:
        handOver();
        break;
    }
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
    if (m_handOverDue)
        return refuse(Refusal::NoTurn);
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
    if (m_handOverDue)
        return refuse(Refusal::NoTurn);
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
