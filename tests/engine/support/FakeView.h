// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FailureMessages.h"
#include "GameView.h"
#include "SoundEffects.h"

#include <functional>
#include <string>
#include <vector>

namespace tumbo::test {

inline const char* nameOf(RollDiceState state)
{
    switch (state) {
    case RollDiceState::Ready:
        return "ready";
    case RollDiceState::ToBoard:
        return "to the board";
    case RollDiceState::GameOver:
        return "game over";
    }
    return "?";
}

inline const char* nameOf(DoublerState state)
{
    return state == DoublerState::Pending ? "pending" : "ready";
}

inline const char* nameOf(Question question)
{
    return question == Question::AbandonGame ? "abandon the game" : "?";
}

// Records what the game asks of its window, and its sounds, in one log.
class FakeView : public GameView, public SoundPlayer
{
public:
    std::vector<std::string> log;
    bool answerYes = false;
    std::function<void()> onStatBoard;
    std::function<void()> onAsk; // runs while the question is open

    // The sounds in order: "Yes" for a sound waited for, "Rolldice.wav (async)" for one that is
    // not.
    std::vector<std::string> sounds() const { return entriesAfter("sound "); }
    // The sounds the game waited for, leaving out the rolling sounds.
    std::vector<std::string> waitedSounds() const
    {
        std::vector<std::string> waited;
        for (const std::string& s : sounds()) {
            if (s.find(" (async)") == std::string::npos)
                waited.push_back(s);
        }
        return waited;
    }
    std::vector<std::string> entriesAfter(const std::string& prefix) const;
    // What an entry in a cell of the seat did: the sounds waited for by name and the seat's cells
    // written ("4K: 20"), in order, up to the write of the entered cell, where the totals take
    // over.
    std::vector<std::string> entryEffects(int seat, BoardRow entered) const;
    void clear() { log.clear(); }

    void play(const std::string& name, SoundMode mode) override
    {
        log.push_back("sound " + name + (mode == SoundMode::Async ? " (async)" : ""));
    }

    void setCellText(int seat, BoardRow row, const std::string& text) override
    {
        add("cell " + cellName(seat, row), text);
    }
    void setNameHeader(int seat, const std::string& text) override
    {
        add("name header " + std::to_string(seat), text);
    }
    void setAverageHeader(int seat, const std::string& text) override
    {
        add("average header " + std::to_string(seat), text);
    }
    void setColumnVisible(int seat, bool visible) override
    {
        add("column " + std::to_string(seat), visible ? "shown" : "hidden");
    }
    void setCellsEnabled(int, bool) override {}
    void setSeatMarked(int, bool) override {}
    void setRollDiceState(RollDiceState state) override { add("roll dice", nameOf(state)); }
    void setRollDiceEnabled(bool) override {}
    void setDoublerState(DoublerState state) override { add("doubler", nameOf(state)); }
    void setDoublerVisible(bool) override {}
    void setDumpersLeft(int) override {}
    void setDumpersLeftVisible(bool) override {}
    void setCurrentPlayerText(const std::string& name) override { add("current player", name); }
    void showPlayerPicture() override {}
    void setDiePicture(int, const std::string&) override {}
    void setDieVisible(int, bool) override {}
    void setKeyPreview(bool) override {}
    void focusFocusHolder() override {}
    void setNewGameEnabled(bool) override {}
    void setPickForPlayEnabled(bool) override {}
    // What the program shows at a completed column, before it hands the game on.
    void showStatBoard()
    {
        log.push_back("stat board");
        if (onStatBoard)
            onStatBoard();
    }
    bool ask(Question question) override
    {
        add("ask", nameOf(question));
        if (onAsk)
            onAsk();
        return answerYes;
    }
    void showError(const Failure& failure) override { add("error", messageOf(failure)); }
    void showWaitingRecord(const std::optional<WaitingRecord>& waiting) override
    {
        add("record waiting",
            waiting ? "seat " + std::to_string(waiting->seat) + ", " + messageOf(waiting->why)
                    : "none");
    }
    void showAbandonStopped(const AbandonStopped& stopped) override
    {
        add("error", messageOf(stopped.failure));
        add("taken back", std::to_string(stopped.takenBack));
        for (const Failure& kept : stopped.notTakenBack)
            add("kept on file", messageOf(kept));
    }

private:
    void add(const std::string& what, const std::string& text)
    {
        log.push_back(what + ": " + text);
    }
};

inline std::vector<std::string> FakeView::entryEffects(int seat, BoardRow entered) const
{
    const std::string cellPrefix = "cell P" + std::to_string(seat);
    const std::string enteredCell = cellName(seat, entered) + ":";
    std::vector<std::string> effects;
    for (const std::string& line : log) {
        if (line.rfind("sound ", 0) == 0 && line.find(" (async)") == std::string::npos) {
            effects.push_back(line.substr(6));
        } else if (line.rfind(cellPrefix, 0) == 0) {
            effects.push_back(line.substr(cellPrefix.size()));
            if (line.rfind("cell " + enteredCell, 0) == 0)
                break;
        }
    }
    return effects;
}

inline std::vector<std::string> FakeView::entriesAfter(const std::string& prefix) const
{
    std::vector<std::string> found;
    for (const std::string& entry : log) {
        if (entry.rfind(prefix, 0) == 0)
            found.push_back(entry.substr(prefix.size()));
    }
    return found;
}

} // namespace tumbo::test
