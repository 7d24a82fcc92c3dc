// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardRow.h"

#include <QCoreApplication>
#include <QString>

namespace tumbo {

// The words of a board row: its label beside the board and its cells' tooltip.
class RowTexts
{
    Q_DECLARE_TR_FUNCTIONS(RowTexts)

public:
    static QString caption(BoardRow row);
    static QString hint(BoardRow row);
};

} // namespace tumbo
