// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ComputerPlayers.h"

#include <QCoreApplication>
#include <QString>

namespace tumbo {

// How the windows speak of the computer players.
class ComputerPlayerTexts
{
    Q_DECLARE_TR_FUNCTIONS(ComputerPlayerTexts)

public:
    static QString strength(ComputerStrength strength);
    // What tells a computer's name from a person's where names are shown.
    static QString marker();
    // "computer player, beginner": what the player is, after its name.
    static QString described(ComputerStrength strength);
    // What a screen reader says of a control that names a computer: its words, then what the
    // player is.
    static QString spoken(const QString& words, ComputerStrength strength);
    // The computer as a list offers it: its name between the marker and its strength.
    static QString listed(const QString& name, ComputerStrength strength);
};

} // namespace tumbo
