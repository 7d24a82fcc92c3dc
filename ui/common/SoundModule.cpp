// SPDX-License-Identifier: GPL-3.0-or-later
// The sound player as a module of its own, loaded on the first sound: Qt
// Multimedia and the audio libraries under it then cost the start nothing.
#include "QtSoundPlayer.h"

#include <QFile>
#include <QStringList>

// soundDirectories: where the game's own sounds lie, in the order to search them, as file names
// in the local encoding, ended by a null pointer; null for none. Copied: the caller keeps them.
extern "C" Q_DECL_EXPORT tumbo::SoundPlayer*
tumboCreateSoundPlayer(const char* const* soundDirectories)
{
    QStringList directories;
    for (const char* const* directory = soundDirectories;
         directory != nullptr && *directory != nullptr; ++directory)
        directories << QFile::decodeName(*directory);
    return new tumbo::QtSoundPlayer(std::move(directories));
}

extern "C" Q_DECL_EXPORT void tumboDestroySoundPlayer(tumbo::SoundPlayer* player)
{
    delete player;
}
