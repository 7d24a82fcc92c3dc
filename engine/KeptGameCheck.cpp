// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeptGameCheck.h"

#include "Clock.h"
#include "Game.h"
#include "GameKeeper.h"
#include "KeptGameFile.h"
#include "SilentView.h"

namespace tumbo {

namespace {

// The switch has no default, so a compiler can point out a problem added later without a case; the
// return after it serves a value outside the enumeration.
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

// Parses the text first and plays it through only when that gives a game, so a problem of form is
// told before any refusal by the rules.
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
    // The game and rebuildKept must share this one object, since the rebuild works the game's dice
    // through it.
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
    // Moved only now, as the rebuild reads it; a refused game thus leaves found.game empty.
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
    // No file gives no trouble and no game, so callers must look at both.
    if (!content.value())
        return {};
    return checkKeptGame(*content.value(), rules);
}

} // namespace tumbo
