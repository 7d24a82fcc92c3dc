// The sound player as a module of its own, loaded on the first sound: Qt
// Multimedia and the audio libraries under it then cost the start nothing.
#include "QtSoundPlayer.h"

extern "C" Q_DECL_EXPORT tumbo::SoundPlayer* tumboCreateSoundPlayer()
{
    return new tumbo::QtSoundPlayer;
}

extern "C" Q_DECL_EXPORT void tumboDestroySoundPlayer(tumbo::SoundPlayer* player)
{
    delete player;
}
