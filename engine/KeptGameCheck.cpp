// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeptGameCheck.h"

#include "Clock.h"
#include "Game.h"
#include "GameKeeper.h"
#include "KeptGameFile.h"

namespace tumbo {

namespace {

// The board of a game taken again aside: nothing is shown, sounded or asked.
class SilentView : public GameView, public SoundPlayer
{
public:
    void play(const std::string&, SoundMode) override {}
    void setCellText(int, BoardRow, const std::string&) override {}
    void setNameHeader(int, const std::string&) override {}
    void setAverageHeader(int, const std::string&) override {}
    void setColumnVisible(int, bool) override {}
    void setCellsEnabled(int, bool) override {}
    void setSeatMarked(int, bool) override {}
    void setRollDiceState(RollDiceState) override {}
    void setRollDiceEnabled(bool) override {}
    void setDoublerState(DoublerState) override {}
    void setDoublerVisible(bool) override {}
    void setDumpersLeft(int) override {}
    void setDumpersLeftVisible(bool) override {}
    void setCurrentPlayerText(const std::string&) override {}
    void showPlayerPicture() override {}
    void setDiePicture(int, const std::string&) override {}
    void setDieVisible(int, bool) override {}
    void setKeyPreview(bool) override {}
    void focusFocusHolder() override {}
    void setNewGameEnabled(bool) override {}
    void setPickForPlayEnabled(bool) override {}
    void showStatBoard() override {}
    bool ask(Question) override { return false; }
    void showError(const Failure&) override {}
    void showAbandonStopped(const AbandonStopped&) override {}
    void showWaitingRecord(const std::optional<WaitingRecord>&) override {}
};

FoundKeptGame::Trouble troubleOf(KeptGameProblem problem)
{
    switch (problem) {
    case KeptGameProblem::Damaged:
        return FoundKeptGame::Trouble::Damaged;
    case KeptGameProblem::CutShort:
        return FoundKeptGame::Trouble::CutShort;
    case KeptGameProblem::OtherVersion:
        return FoundKeptGame::Trouble::OtherVersion;
    case KeptGameProblem::OtherRules:
        return FoundKeptGame::Trouble::OtherRules;
    }
    return FoundKeptGame::Trouble::Damaged;
}

} // namespace

FoundKeptGame checkKeptGame(const std::string& content, std::uint64_t rules)
{
    FoundKeptGame found;
    ParsedKeptGame parsed = parseKeptGame(content, rules);
    if (!parsed.game) {
        found.trouble = troubleOf(parsed.problem);
        found.line = parsed.line;
        return found;
    }
    SilentView view;
    SoundGate sounds(view);
    SystemClock clock;
    RecordedDice dice;
    Game game(view, sounds, dice, clock);
    game.StartUp();
    const std::optional<RebuildStop> stop = rebuildKept(game, dice, *parsed.game);
    if (stop) {
        found.trouble = FoundKeptGame::Trouble::Refused;
        found.place = stop->place;
        return found;
    }
    found.turn = turnOfSeatToPlay(game);
    found.game = std::move(parsed.game);
    return found;
}

FoundKeptGame findKeptGame(const KeptGameFile& file, std::uint64_t rules)
{
    const Result<std::optional<std::string>> content = file.read();
    if (!content.ok()) {
        FoundKeptGame found;
        found.trouble = FoundKeptGame::Trouble::Unreadable;
        found.failure = content.error();
        return found;
    }
    if (!content.value())
        return {};
    return checkKeptGame(*content.value(), rules);
}

} // namespace tumbo
