// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clock.h"
#include "Game.h"
#include "HistoryFile.h"
#include "HistoryRecord.h"
#include "PlayerFiles.h"

namespace tumbo {

namespace {

Result<std::string> keptAverageText(const KeptReplay& replay, const std::string& playerName)
{
    if (replay.filesFail)
        return Status::failure({FailureKind::CannotRead, historyFileName(playerName), {}});
    for (const auto& [name, average] : replay.averages) {
        if (name == playerName)
            return rightAlignedIn4(average);
    }
    return rightAlignedIn4(0);
}

} // namespace

Status Game::AppendHistoryRecord(int score)
{
    const Result<AppendedLine> appended = appendRecord(score);
    return appended.ok() ? Status::success() : Status::failure(appended.error());
}

Result<AppendedLine> Game::appendRecord(int score)
{
    const std::string& name = m_state.PlayerName[m_state.CurrentSeat];
    const Status usable = checkPlayerFileName(name);
    if (!usable.ok())
        return usable;
    if (m_replay != nullptr) {
        if (m_replay->filesFail)
            return Status::failure({FailureKind::CannotWriteTo, historyFileName(name), {}});
        return AppendedLine{};
    }
    const std::string record = formatHistoryRecord(m_clock.now(), m_clock.separators(), score);
    return appendLineUndoably(historyFileName(name), record);
}

Result<std::string> Game::SeatAverageText(int seat) const
{
    return averageTextOf(m_state.PlayerName[seat]);
}

Result<std::string> Game::averageTextOf(const std::string& playerName) const
{
    // A name that cannot name a file has no history to read.
    if (!checkPlayerFileName(playerName).ok())
        return rightAlignedIn4(0);
    if (m_replay != nullptr)
        return keptAverageText(*m_replay, playerName);
    const Result<int> average = readAverageScore(historyFileName(playerName));
    if (!average.ok())
        return Status::failure(average.error());
    return rightAlignedIn4(average.value());
}

} // namespace tumbo
