// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DiceRandom.h"
#include "GameRecord.h"
#include "IoResult.h"
#include "KeptGame.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace tumbo {

class Game;
class KeptGameFile;

// Keeps the running game on file after every move that changed it, so that whatever ends the
// program, the next start can go on from the last move. A new game replaces the file; a game
// over or given up removes it. Moves that leave the game as it was (a die picked twice, DOUBLE
// taken back, a record tried again in vain) are not kept, so that no game outgrows the file's
// bound.
//
// A step is one line appended and synced (fdatasync): on this kind of disk about 0.2 ms at any
// length of game, where replacing the whole file grows with the game from 0.7 to 1.8 ms. A kill
// mid-append leaves a last line without its end, which reads as the step never taken. Only a
// new game, a DOUBLE taken back and a write after a failed one replace the file whole.
class GameKeeper
{
public:
    using RulesFingerprint = std::function<std::uint64_t()>;
    // Listens to game; rules is asked once, when the first game starts.
    GameKeeper(Game& game, KeptGameFile& file, RulesFingerprint rules);

    // Off while a kept game is rebuilt, and in a copy that does not own the folder's game.
    void setKeeping(bool on) { m_keeping = on; }
    bool keeping() const { return m_keeping; }
    // Goes on keeping a game rebuilt from kept, writing it whole: a step cut short goes.
    Status resume(KeptGame kept);
    // Writes the running game whole once more; fine when no game runs.
    Status keepNow();
    // The running game ended outside a move (given up as the window closed): its file goes.
    void forget();
    const std::optional<KeptGame>& kept() const { return m_kept; }
    // Told each failure to keep a step; the next step then writes the file whole.
    void onFailure(std::function<void(const Failure&)> told) { m_told = std::move(told); }

private:
    void ahead(const Move& move);
    void heard(const Move& move, const MoveOutcome& outcome);
    void started(const MoveOutcome& outcome);
    // false: the move changed nothing a rebuild would show.
    bool worthKeeping(const Move& move, const MoveOutcome& outcome);
    void write(Status status);

    Game& m_game;
    KeptGameFile& m_file;
    RulesFingerprint m_rules;
    std::optional<std::uint64_t> m_fingerprint;
    std::optional<KeptGame> m_kept;
    bool m_keeping = true;
    bool m_wholeNext = false; // the file on disk may lack steps
    bool m_waiting = false;   // after the last move, a column waited for its record
    // Since the last roll: the dice picked, and where a DOUBLE not yet taken back was kept.
    std::set<int> m_picked;
    std::optional<std::size_t> m_doubleAt;
    std::string m_lastAhead; // the ahead line last kept, until a step is
    std::function<void(const Failure&)> m_told;
};

// Whether the game has moves still to come that a kept file must hold.
bool keptGameRunning(const Game& game);

// Takes a kept game's steps again on a game that has only been started up and draws from dice,
// with no history read or written and nothing sounded; beforeStep runs before each. None when
// every step was taken as kept, the seats are played as kept and the game is still running.
std::optional<RebuildStop> rebuildKept(Game& game, RecordedDice& dice, const KeptGame& kept,
                                       const std::function<void(std::size_t)>& beforeStep = {});

// The turn the seat to play is on, from 1: the entries it has made, and one. A kept game's
// question names it.
int turnOfSeatToPlay(const Game& game);

// The live dice, or a kept game's while one is rebuilt.
class ReplayableDice : public DiceRandom
{
public:
    explicit ReplayableDice(DiceRandom& live) : m_live(live) {}
    int draw(int highest) override
    {
        return m_replaying ? m_recorded.draw(highest) : m_live.draw(highest);
    }
    RecordedDice& recorded() { return m_recorded; }
    void setReplaying(bool on) { m_replaying = on; }

private:
    DiceRandom& m_live;
    RecordedDice m_recorded;
    bool m_replaying = false;
};

} // namespace tumbo
