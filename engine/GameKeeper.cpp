// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameKeeper.h"

#include "Game.h"
#include "KeptGameFile.h"
#include "KeptHistory.h"
#include "KeptReplay.h"
#include "Rules.h"

#include <charconv>

namespace tumbo {

namespace {

int averageOfHeader(const std::string& header)
{
    const std::size_t start = header.find_first_not_of(' ');
    int average = 0;
    if (start != std::string::npos)
        std::from_chars(header.data() + start, header.data() + header.size(), average);
    return average;
}

} // namespace

bool keptGameRunning(const Game& game)
{
    // A hand-over to a seat still to play is part of the game; the last one only shows the
    // stat board before the winners, every record on file.
    return !game.state().GameIdle || game.waitingRecord().has_value() ||
           (game.handOverDue() && nextSeatToPlay(game.position(), game.state().CurrentSeat) != 0);
}

GameKeeper::GameKeeper(Game& game, KeptGameFile& file, RulesFingerprint rules)
    : m_game(game), m_file(file), m_rules(std::move(rules))
{
    m_game.listenAhead([this](const Move& move) { ahead(move); });
    m_game.listen([this](const Move& move, const MoveOutcome& outcome) { heard(move, outcome); });
}

// Before a move that can put history records on file: should the program end before its step
// is kept, the next start takes off what it wrote.
void GameKeeper::ahead(const Move& move)
{
    if (!m_keeping || !m_kept)
        return;
    const GameState& state = m_game.state();
    const bool writes =
        (move.kind == Move::Kind::Enter && !state.GameIdle && isClickable(move.row) &&
         mayEnter(m_game.seatPosition(state.CurrentSeat), move.row)) ||
        (move.kind == Move::Kind::Roll && m_game.waitingRecord()) ||
        (move.kind == Move::Kind::New && move.abandon && keptGameRunning(m_game));
    if (!writes)
        return;
    const std::string line = keptAheadLine(historyMarks(state));
    if (line == m_lastAhead)
        return;
    m_lastAhead = line;
    write(m_wholeNext ? m_file.replace(keptGameText(*m_kept) + line) : m_file.append(line));
}

void GameKeeper::heard(const Move& move, const MoveOutcome& outcome)
{
    if (!m_keeping || outcome.refused)
        return;
    // Records the move put on file are on disk before any step says so, or the file goes.
    if ((outcome.columnComplete && outcome.columnComplete->onFile) ||
        (move.kind == Move::Kind::New && move.abandon))
        syncHistories(m_game.state());
    if (!keptGameRunning(m_game)) {
        forget();
        return;
    }
    if (outcome.gameStarted)
        return started(outcome);
    if (!m_kept || !worthKeeping(move, outcome))
        return;
    const bool filed = !outcome.columnComplete || outcome.columnComplete->onFile;
    const KeptStep step{{move, drawsOf(outcome)}, filed && !outcome.failure};
    m_kept->steps.push_back(step);
    m_lastAhead.clear();
    write(m_wholeNext ? m_file.replace(keptGameText(*m_kept)) : m_file.append(keptStepLine(step)));
}

// The game's players, whether a pick of players or a New started it, then its first roll.
void GameKeeper::started(const MoveOutcome& outcome)
{
    if (!m_fingerprint)
        m_fingerprint = m_rules ? m_rules() : 0;
    const GameState& state = m_game.state();
    KeptGame kept;
    kept.rules = *m_fingerprint;
    std::vector<std::string> names;
    for (int seat = 1; seat <= state.SeatCount; ++seat) {
        names.push_back(state.PlayerName[seat]);
        kept.seats.push_back({state.PlayerName[seat], state.SeatPlayedBy[seat],
                              averageOfHeader(m_game.board().averageHeader(seat))});
    }
    kept.steps.push_back({{Move::players(names), drawsOf(outcome)}, true});
    m_kept = std::move(kept);
    m_picked.clear();
    m_doubleAt.reset();
    m_waiting = false;
    m_lastAhead.clear();
    write(m_file.replace(keptGameText(*m_kept)));
}

bool GameKeeper::worthKeeping(const Move& move, const MoveOutcome& outcome)
{
    const bool waitedBefore = m_waiting;
    m_waiting = m_game.waitingRecord().has_value();
    if (!outcome.rolls.empty()) {
        m_picked.clear();
        m_doubleAt.reset();
    }
    switch (move.kind) {
    case Move::Kind::Pick:
        return m_picked.insert(move.die).second;
    case Move::Kind::Double:
        if (m_doubleAt) {
            // Taken back before any roll: as if neither had been made.
            m_kept->steps.erase(m_kept->steps.begin() + static_cast<std::ptrdiff_t>(*m_doubleAt));
            m_doubleAt.reset();
            write(m_file.replace(keptGameText(*m_kept)));
            return false;
        }
        m_doubleAt = m_kept->steps.size();
        return true;
    case Move::Kind::Roll:
        return !(waitedBefore && m_waiting && outcome.rolls.empty());
    default:
        return true;
    }
}

void GameKeeper::write(Status status)
{
    m_wholeNext = !status.ok();
    if (!status.ok() && m_told)
        m_told(status.error());
}

Status GameKeeper::resume(KeptGame kept)
{
    m_kept = std::move(kept);
    m_kept->underWay.reset();
    m_fingerprint = m_kept->rules;
    m_picked.clear();
    m_doubleAt.reset();
    m_waiting = m_game.waitingRecord().has_value();
    // The picks and the DOUBLE of the roll under way, as the steps since its roll made them.
    for (std::size_t place = m_kept->steps.size(); place-- > 1;) {
        const KeptStep& step = m_kept->steps[place];
        if (!step.recorded.draws.empty())
            break;
        if (step.recorded.move.kind == Move::Kind::Pick)
            m_picked.insert(step.recorded.move.die);
        else if (step.recorded.move.kind == Move::Kind::Double && !m_doubleAt)
            m_doubleAt = place;
    }
    return keepNow();
}

Status GameKeeper::keepNow()
{
    if (!m_kept || !keptGameRunning(m_game))
        return Status::success();
    const Status status = m_file.replace(keptGameText(*m_kept));
    m_wholeNext = !status.ok();
    return status;
}

void GameKeeper::forget()
{
    if (!m_kept)
        return;
    m_kept.reset();
    write(m_file.remove());
}

std::optional<RebuildStop> rebuildKept(Game& game, RecordedDice& dice, const KeptGame& kept,
                                       const std::function<void(std::size_t)>& beforeStep)
{
    KeptReplay replay;
    for (const KeptSeat& seat : kept.seats)
        replay.averages.emplace_back(seat.name, seat.average);
    std::vector<RecordedMove> record;
    for (const KeptStep& step : kept.steps)
        record.push_back(step.recorded);
    game.replayKept(&replay);
    const std::optional<RebuildStop> stop =
        rebuild(game, dice, record, record.size(), [&](std::size_t place) {
            replay.filesFail = !kept.steps[place].filed;
            if (beforeStep)
                beforeStep(place);
        });
    game.replayKept(nullptr);
    if (stop)
        return stop;
    const std::size_t last = kept.steps.size() - 1;
    const GameState& state = game.state();
    if (!keptGameRunning(game) || state.SeatCount != kept.seats.size())
        return RebuildStop{last, Refusal::NoTurn};
    for (std::size_t seat = 0; seat < kept.seats.size(); ++seat) {
        if (state.SeatPlayedBy[static_cast<int>(seat) + 1] != kept.seats[seat].playedBy)
            return RebuildStop{0, std::nullopt};
    }
    return std::nullopt;
}

int turnOfSeatToPlay(const Game& game)
{
    const SeatPosition seat = game.seatPosition(game.state().CurrentSeat);
    int entries = DumpersPerGame - seat.dumpersLeft;
    for (int row = 1; row <= RowCount; ++row) {
        const BoardRow r = rowFromCode(row);
        if (isClickable(r) && r != BoardRow::Dumper && seat.entered[r])
            ++entries;
    }
    return entries + 1;
}

} // namespace tumbo
