// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tumbo {

enum class SoundMode
{
    Async = 1, // returns at once; the sound plays on
    Sync = 2,  // returns when the sound has ended
};

// The machine that makes noise. A new sound stops the one still playing.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const std::string& name, SoundMode mode) = 0;
};

// The one gate every sound of the game passes, with the Sounds switch.
class SoundGate
{
public:
    explicit SoundGate(SoundPlayer& player) : m_player(player) {}

    void PlaySoundEffect(const std::string& name, SoundMode mode)
    {
        if (m_soundOn)
            m_player.play(name, mode);
    }

    bool soundOn() const { return m_soundOn; }
    void setSoundOn(bool on) { m_soundOn = on; }

private:
    SoundPlayer& m_player;
    bool m_soundOn = true;
};

// Names passed to the player, exactly as the game calls them.
namespace sound {
inline constexpr const char* RollDice = "Rolldice.wav";
inline constexpr const char* Doh = "doh.wav";
inline constexpr const char* BigCheer = "BigCheer";
inline constexpr const char* Yes = "Yes";
inline constexpr const char* Ooh = "Ooh.wav";
inline constexpr const char* Dummy = "Dummy";
inline constexpr const char* Bummer = "Bummer.wav";
inline constexpr const char* Doubled = "Doubled.wav";
inline constexpr const char* NiceGame = "NiceG";
inline constexpr const char* YouMiss = "YouMiss";
inline constexpr const char* NeverDoubled = "YFTUYD.wav";
inline constexpr const char* ByeTune = "ByeTune";
inline constexpr const char* Awww = "Awww";
inline constexpr const char* Clap = "Clap";
} // namespace sound

} // namespace tumbo
