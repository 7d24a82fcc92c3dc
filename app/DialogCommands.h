// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tumbo {

class Game;
class HistoryChart;
class OnlineWindow;
class TForm1;
class TForm2;
class TForm3;
class TForm4;

// What the program makes of the dialogs: each runs its dialog modally and hands what the
// dialog reports to the game and the main window.

// Players, Add to PlayerFile, and the program's start on an empty roster: once Done has
// written the roster, players may be picked from it.
void AddaPlayer1Click(TForm3& addPlayers, Game& game);

// Players, Pick for Play, and the program's first pick: offers the roster's names, seats the
// names picked, then starts a game or says how to pick later.
void PickforPlay1Click(TForm2& pick, TForm1& form1, Game& game);

// Options, Display Stat Board, and the board a completed column opens: the figures of the
// player in the current seat, of the game just recorded when no turn is under way.
void DisplayStatBoardClick(TForm4& board, Game& game);

// Options, Score History: the chart of the player in the current seat.
void ScoreHistory1Click(HistoryChart& chart, const Game& game);

// Game, Play Online...: offers the roster's names for this machine's seats and shows the window.
void PlayOnline1Click(OnlineWindow& online, TForm1& form1);

} // namespace tumbo
