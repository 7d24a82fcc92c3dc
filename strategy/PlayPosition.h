// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Position.h"

namespace tumbo {
class Game;
}

namespace tumbo::strategy {

// The game as the coach follows it: the rules' position, with no seat current and no dice
// while no turn is under way (before the first game, between games, once it is over).
GamePosition playOf(const Game& game);

} // namespace tumbo::strategy
