// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardRow.h"
#include "GameState.h"
#include "GameView.h"
#include "HistoryFile.h"
#include "IoResult.h"
#include "KeptReplay.h"
#include "Move.h"
#include "MoveOutcome.h"
#include "PlayArea.h"
#include "Position.h"
#include "ScoreBoard.h"
#include "SoundEffects.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tumbo {

class Clock;
class DiceRandom;

// The game in progress: its state, its board and every rule that changes
// them. Every move reaches it through take(); the window, the computer players and replays
// read what happened from the outcome, and the view shows it as it happens.
class Game
{
public:
    Game(GameView& view, SoundGate& sounds, DiceRandom& random, const Clock& clock);

    // The one door: the move is checked by the rules, applied, shown and told back.
    MoveOutcome take(const Move& move);
    // Hears every move the game took and its outcome, refused ones too, once it is over.
    using MoveListener = std::function<void(const Move&, const MoveOutcome&)>;
    void listen(MoveListener listener) { m_listeners.push_back(std::move(listener)); }
    // Hears every move before the game takes it.
    using MoveAhead = std::function<void(const Move&)>;
    void listenAhead(MoveAhead listener) { m_aheadListeners.push_back(std::move(listener)); }

    GameState& state() { return m_state; }
    const GameState& state() const { return m_state; }
    const ScoreBoard& board() const { return m_board; }
    const PlayArea& playArea() const { return m_playArea; }
    // The game as the rules see it, a copy to try moves on; seats 1..SeatCount.
    GamePosition position() const;
    SeatPosition seatPosition(int seat) const;
    TurnPosition turnPosition() const;

    // The board.
    void ClearBoard();
    std::string ReadCellText(int seat, BoardRow row) const;
    void WriteCellText(int seat, BoardRow row, const std::string& text);

    // Rolling and holding.
    void ResetRollFlags();
    void RollOneDie(int die);
    void RollDice();
    void btnRollDiceClick();
    void ImageClick(int die);
    void Image1Click() { ImageClick(1); }
    void Image2Click() { ImageClick(2); }
    void Image3Click() { ImageClick(3); }
    void Image4Click() { ImageClick(4); }
    void Image5Click() { ImageClick(5); }
    void FormKeyPress(char key);
    void SortDice();

    // Scoring and entry.
    void CellClicked(int seat, BoardRow row);
    void EnterScore(int seat, BoardRow row);
    void btnDoublerClick();
    void UpdateTotals();
    void CheckUpperReach();

    // Seats, turns and games.
    // The game's share of the program's start: an empty board and no game running.
    void StartUp();
    void ActivateSeat(int seat);
    // Takes up to six names in seat order, empty ones dropped; false when none is left.
    bool SeatPlayers(const std::vector<std::string>& names);
    void NewGame();
    void NextTurn();
    bool ConfirmAbandon();
    void New1Click();
    bool columnComplete(int seat) const;
    // The current seat's complete column, while its record could not be written.
    const std::optional<WaitingRecord>& waitingRecord() const { return m_waitingRecord; }
    // A column completed and went on file: the game waits for the move next, taken once the
    // stat board has been shown, to go on to the next seat or to the game over.
    bool handOverDue() const { return m_handOverDue; }
    // The seat whose turn takes moves now, or 0: none between games, at the game over, while a
    // completed column waits for the hand-over, or for its record, which only a person's Roll
    // Dice tries again (a computer would only fail the same way).
    int seatToPlay() const;
    // The move being taken, until take() returns it, its listeners heard; for the view, to tell
    // what its changes are.
    const Move* moveUnderWay() const { return m_move; }

    // What the other windows change in the play area, through the game like every other change.
    // Players, Pick for Play: withheld while the roster is empty, offered once it is written.
    void setPickForPlayEnabled(bool enabled);
    // The dumpers-left count makes way for the stat board's figures.
    void hideDumpersLeft();

    // While set, the moves taken are a kept game's, taken again: no history is read or written,
    // and nothing is sounded, opened or shown as an error. Null ends it.
    void replayKept(const KeptReplay* replay) { m_replay = replay; }

    // The history of the player in CurrentSeat, and a seat's average.
    Status AppendHistoryRecord(int score);
    Result<std::string> SeatAverageText(int seat) const;

private:
    void apply(const Move& move);
    void tell(const Move& move, const MoveOutcome& outcome);
    void refuse(Refusal why);
    void showError(const Failure& failure);
    void pickDie(int die);
    void rollOrRetry();
    void handOver();
    // After a turn: the next seat whose column is not complete begins, or the game is over.
    void beginNextTurn(int after);
    void enterInRow(BoardRow row);
    void newGame(bool abandon);
    void seatAndStart(const std::vector<std::string>& names);
    // The running game's averages before New asks; none when one cannot be read.
    bool averagesReadable();
    void setRollDice(RollDiceState state, bool enabled);
    void setDoubler(DoublerState state);
    void setDoubler(DoublerState state, bool visible);
    void setSeatCells(int seat, bool enabled);
    void setSeatMarked(int seat, bool marked);
    void setColumnVisible(int seat, bool visible);
    void setAverageHeader(int seat, const std::string& text);
    void play(const char* name)
    {
        if (m_replay == nullptr)
            m_sounds.PlaySoundEffect(name, SoundMode::Sync);
    }
    bool startGame();
    void startGameWith(const std::vector<std::string>& averages);
    // A seat's game put on file by an abandon.
    struct AbandonRecord
    {
        int seat = 0;
        AppendedLine line;
    };
    // Every seat's game on file, all or nothing: after a failure nothing of the abandon stays.
    std::optional<std::vector<AbandonRecord>> recordAbandon();
    void takeBackAbandon(const std::vector<AbandonRecord>& records, const Failure& why);
    Result<AppendedLine> appendRecord(int score);
    void holdForRecord(int seat, const Failure& why);
    void setWaitingRecord(std::optional<WaitingRecord> waiting);
    // The board of a new game, with every seat's average read beforehand.
    void SetUpBoard(const std::vector<std::string>& averages);
    Result<std::vector<std::string>> averagesOfSeats() const;
    Result<std::string> averageTextOf(const std::string& playerName) const;
    void gameOver();
    bool cellUsed(int seat, BoardRow row) const { return !ReadCellText(seat, row).empty(); }

    GameView& m_view;
    SoundGate& m_sounds;
    DiceRandom& m_random;
    const Clock& m_clock;
    GameState m_state;
    ScoreBoard m_board;
    PlayArea m_playArea;
    OneBased<bool, MaxSeats> m_recorded; // the seat's game is on file
    std::optional<WaitingRecord> m_waitingRecord;
    bool m_handOverDue = false;
    const Move* m_move = nullptr;     // the move being taken
    MoveOutcome* m_outcome = nullptr; // its outcome
    std::vector<MoveListener> m_listeners;
    std::vector<MoveAhead> m_aheadListeners;
    const KeptReplay* m_replay = nullptr;
};

} // namespace tumbo
