// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeptGameCheck.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace tumbo {

// What the start says of a kept game, in the player's language.
class KeptGameTexts
{
    Q_DECLARE_TR_FUNCTIONS(KeptGameTexts)
public:
    // "Ann, Bob and Maven"
    static QString names(const KeptGame& game);
    static QString question(const KeptGame& game, int turn);
    static QString givenUp(const KeptGame& game);
    // What is wrong with the file, in one sentence, and where it went or why it stayed.
    static QString trouble(const FoundKeptGame& found, const QString& movedTo,
                           const QString& notMoved);
    static QString keptElsewhere();
    static QString cannotKeep(const QString& why);
};

} // namespace tumbo
