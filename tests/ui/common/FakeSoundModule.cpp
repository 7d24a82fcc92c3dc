// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for the sound module: keeps what the loader handed it, for the test to read back
// through the same library.
#include "SoundEffects.h"

#include <QtGlobal>

#include <string>
#include <vector>

namespace {

class SilentPlayer : public tumbo::SoundPlayer
{
public:
    void play(const std::string&, tumbo::SoundMode) override {}
};

// Reached only through the exported functions below: the module's one piece of state.
std::vector<std::string>& receivedDirectories()
{
    static std::vector<std::string> directories;
    return directories;
}

} // namespace

extern "C" Q_DECL_EXPORT tumbo::SoundPlayer*
tumboCreateSoundPlayer(const char* const* soundDirectories)
{
    receivedDirectories().clear();
    for (const char* const* directory = soundDirectories;
         directory != nullptr && *directory != nullptr; ++directory)
        receivedDirectories().emplace_back(*directory);
    return new SilentPlayer;
}

extern "C" Q_DECL_EXPORT void tumboDestroySoundPlayer(tumbo::SoundPlayer* player)
{
    delete player;
}

extern "C" Q_DECL_EXPORT int fakeSoundDirectoryCount()
{
    return static_cast<int>(receivedDirectories().size());
}

extern "C" Q_DECL_EXPORT const char* fakeSoundDirectory(int index)
{
    return receivedDirectories().at(static_cast<std::size_t>(index)).c_str();
}
