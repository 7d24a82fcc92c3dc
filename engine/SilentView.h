// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameView.h"
#include "SoundEffects.h"

namespace tumbo {

// A board that shows, sounds and opens nothing, for a game played aside: questions get the
// answer given.
class SilentView : public GameView, public SoundPlayer
{
public:
    explicit SilentView(bool answer = false) : m_answer(answer) {}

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
    bool ask(Question) override { return m_answer; }
    void showError(const Failure&) override {}
    void showAbandonStopped(const AbandonStopped&) override {}
    void showWaitingRecord(const std::optional<WaitingRecord>&) override {}

private:
    bool m_answer;
};

} // namespace tumbo
