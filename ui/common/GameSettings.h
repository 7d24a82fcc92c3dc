#pragma once

#include <QString>

namespace tumbo {

// What the game remembers from one run to the next, in the user's settings file
// (~/.config/tumbo/tumbo.conf). Tests point QSettings at a folder of their own.
class GameSettings
{
public:
    // Whether the free cells of the seat to play preview what the dice would score there.
    static bool scorePreview();
    // False when the settings file could not be written; the choice then lasts this run only.
    static bool setScorePreview(bool on);

    static QString fileName();
};

} // namespace tumbo
