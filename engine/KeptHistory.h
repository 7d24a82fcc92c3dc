// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameState.h"
#include "IoResult.h"
#include "KeptGame.h"

#include <vector>

namespace tumbo {

// Each seat's history file as it stands now, in seat order.
std::vector<HistoryMark> historyMarks(const GameState& state);

// Puts each seat's history on disk, so that a step kept as filed never outlives its records.
void syncHistories(const GameState& state);

// A move that was under way when the kept game's file ended may have put records on file that
// no step keeps: they come off again, so that the game goes on from before the move and no
// record is there twice. Only whole lines that the move can have written come off, and only
// from the file they went into.
Status takeBackUnderWay(const KeptGame& game);

} // namespace tumbo
