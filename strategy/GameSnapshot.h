// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DecisionLog.h"
#include "Position.h"

namespace tumbo {
class Game;
}

namespace tumbo::strategy {

// The game between two events, as the coach follows it.
PlaySnapshot snapshotOf(const Game& game);

} // namespace tumbo::strategy
