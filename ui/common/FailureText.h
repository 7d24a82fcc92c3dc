// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "IoResult.h"

#include <QCoreApplication>
#include <QString>

namespace tumbo {

// A failure of the game's files in the player's words. The file and player names and the
// system's own text go in as they are.
class FailureText
{
    Q_DECLARE_TR_FUNCTIONS(FailureText)

public:
    static QString of(const Failure& failure);
};

} // namespace tumbo
