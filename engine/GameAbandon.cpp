// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game.h"
#include "GameView.h"

namespace tumbo {

bool Game::ConfirmAbandon()
{
    if (!m_view.ask(Question::AbandonGame))
        return false;
    // Outside the door, but a move's work all the same: whoever keeps the game hears it coming.
    for (const MoveAhead& listener : m_aheadListeners)
        listener(Move::newGame(true));
    return recordAbandon().has_value();
}

void Game::New1Click()
{
    if (m_state.GameIdle) {
        take(Move::newGame(false));
        return;
    }
    // The new game reads every history again after the abandon has written to them. One that
    // cannot be read is found before the question, while nothing has gone on file yet.
    if (!averagesReadable())
        return;
    take(Move::newGame(m_view.ask(Question::AbandonGame)));
}

std::optional<std::vector<Game::AbandonRecord>> Game::recordAbandon()
{
    const std::uint8_t playing = m_state.CurrentSeat;
    std::vector<AbandonRecord> records;
    for (int seat = 1; seat <= m_state.SeatCount; ++seat) {
        // A completed column went on file when it completed.
        if (m_recorded[seat])
            continue;
        m_state.CurrentSeat = static_cast<std::uint8_t>(seat);
        const Result<AppendedLine> recorded =
            appendRecord(m_state.RowScores[seat][BoardRow::Grand]);
        if (!recorded.ok()) {
            m_state.CurrentSeat = playing;
            takeBackAbandon(records, recorded.error());
            return std::nullopt;
        }
        m_recorded[seat] = true;
        records.push_back({seat, recorded.value()});
    }
    return records;
}

// Whatever the abandon put on file comes off again, so that each seat's game goes on file once,
// when it ends, at its final total.
void Game::takeBackAbandon(const std::vector<AbandonRecord>& records, const Failure& why)
{
    AbandonStopped stopped{why, 0, {}};
    // Last first: seats of one name share a file, whose last line each must be when it goes.
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        const Status undone = takeBackLine(record->line);
        if (undone.ok()) {
            m_recorded[record->seat] = false;
            ++stopped.takenBack;
        } else {
            // Stays on file, and counts as the seat's game there.
            stopped.notTakenBack.insert(stopped.notTakenBack.begin(), undone.error());
        }
    }
    if (m_outcome != nullptr)
        m_outcome->failure = stopped.failure;
    if (m_replay == nullptr)
        m_view.showAbandonStopped(stopped);
}

} // namespace tumbo
