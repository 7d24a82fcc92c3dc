// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComputerPlayerTexts.h"

namespace tumbo {

QString ComputerPlayerTexts::strength(ComputerStrength strength)
{
    switch (strength) {
    case ComputerStrength::Beginner:
        return tr("beginner");
    case ComputerStrength::Good:
        return tr("good");
    case ComputerStrength::Best:
        break;
    }
    return tr("best");
}

QString ComputerPlayerTexts::marker()
{
    // A gear: a machine plays here.
    return QStringLiteral("\u2699");
}

QString ComputerPlayerTexts::described(ComputerStrength strength)
{
    return tr("computer player, %1").arg(ComputerPlayerTexts::strength(strength));
}

QString ComputerPlayerTexts::spoken(const QString& words, ComputerStrength strength)
{
    return tr("%1, %2").arg(words, described(strength));
}

QString ComputerPlayerTexts::listed(const QString& name, ComputerStrength strength)
{
    return tr("%1 %2 (%3)").arg(marker(), name, ComputerPlayerTexts::strength(strength));
}

} // namespace tumbo
