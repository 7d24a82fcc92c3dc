// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardRow.h"
#include "IoResult.h"
#include "PlayArea.h"

#include <optional>
#include <string>
#include <vector>

namespace tumbo {

// The questions the game asks; the window words them.
enum class Question
{
    AbandonGame, // the running game ends now and its scores go on file
};

// An abandon that a failure stopped: the game goes on as if the question had been answered No.
struct AbandonStopped
{
    Failure failure;                   // a record that could not be written, or a history
                                       // that the new game could not read
    int takenBack = 0;                 // records the abandon had written, taken back again
    std::vector<Failure> notTakenBack; // records that stay on file, and why, in seat order
};

// A complete column whose record could not be written: the game goes on once it is on file,
// and Roll Dice, whoever presses it, tries again.
struct WaitingRecord
{
    int seat = 0;
    Failure why;

    bool operator==(const WaitingRecord&) const = default;
};

// Everything the game asks of its window. Each call must be on screen
// before the next user event is taken.
class GameView
{
public:
    virtual ~GameView() = default;

    // The score board; seat is 1..MaxSeats.
    virtual void setCellText(int seat, BoardRow row, const std::string& text) = 0;
    virtual void setNameHeader(int seat, const std::string& text) = 0;
    virtual void setAverageHeader(int seat, const std::string& text) = 0;
    // The whole column: marker, name, average and its 17 cells.
    virtual void setColumnVisible(int seat, bool visible) = 0;
    // The 13 cells of the column that take entries.
    virtual void setCellsEnabled(int seat, bool enabled) = 0;
    virtual void setSeatMarked(int seat, bool marked) = 0;

    // The play area.
    virtual void setRollDiceState(RollDiceState state) = 0;
    virtual void setRollDiceEnabled(bool enabled) = 0;
    virtual void setDoublerState(DoublerState state) = 0;
    virtual void setDoublerVisible(bool visible) = 0;
    // count is 1..DumpersPerGame
    virtual void setDumpersLeft(int count) = 0;
    virtual void setDumpersLeftVisible(bool visible) = 0;
    virtual void setCurrentPlayerText(const std::string& name) = 0;
    // Shows the current player's picture, or hides the picture when there is none.
    virtual void showPlayerPicture() = 0;

    // die is 1..DieCount; picture names such as "die5g".
    virtual void setDiePicture(int die, const std::string& pictureName) = 0;
    virtual void setDieVisible(int die, bool visible) = 0;
    virtual void setKeyPreview(bool on) = 0;
    virtual void focusFocusHolder() = 0;

    // The menu commands Game, New and Players, Pick for Play.
    virtual void setNewGameEnabled(bool enabled) = 0;
    virtual void setPickForPlayEnabled(bool enabled) = 0;

    // Modal: each returns when the user has closed it.
    // True when the user answers Yes.
    virtual bool ask(Question question) = 0;
    virtual void showError(const Failure& failure) = 0;
    virtual void showAbandonStopped(const AbandonStopped& stopped) = 0;
    // Lasts until the record is written or a new game starts.
    virtual void showWaitingRecord(const std::optional<WaitingRecord>& waiting) = 0;
};

} // namespace tumbo
