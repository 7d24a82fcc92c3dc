// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SoundEffects.h"

#include <QLibrary>
#include <QStringList>

namespace tumbo {

// Plays through the sound module, loaded when the first sound is asked for.
// Without the module the game is silent, never stopped.
class LazySoundPlayer : public SoundPlayer
{
public:
    // moduleDirectories: where to look for the module, in order. soundDirectories: where the
    // module looks for the game's own sounds, in order, after the working directory.
    explicit LazySoundPlayer(QStringList moduleDirectories, QStringList soundDirectories = {});
    ~LazySoundPlayer() override;
    LazySoundPlayer(const LazySoundPlayer&) = delete;
    LazySoundPlayer& operator=(const LazySoundPlayer&) = delete;

    void play(const std::string& name, SoundMode mode) override;
    bool moduleLoaded() const { return m_player != nullptr; }

    static QString moduleFileName();

private:
    void load();

    QStringList m_directories;
    QStringList m_soundDirectories;
    QLibrary m_module;
    bool m_tried = false;
    SoundPlayer* m_player = nullptr;
    void (*m_destroy)(SoundPlayer*) = nullptr;
};

} // namespace tumbo
