// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

namespace tumbo::test {

// The lines that close the missing-pictures box, as it reads in the working directory.
inline QStringList missingPicturesAdvice()
{
    return {QStringLiteral("Simply copy a jpeg picture to the current directory, and name it the "
                           "same as the player, like JANE.jpg."),
            QStringLiteral("The current directory is %1.").arg(QDir::current().canonicalPath()),
            QStringLiteral("Or make any picture a player's picture: Players, Add to PlayerFile, "
                           "Choose Picture...")};
}

} // namespace tumbo::test
