// SPDX-License-Identifier: GPL-3.0-or-later
// The score chart as a module of its own, loaded when a chart is first asked for: Qt Charts
// and the libraries under it then cost the start nothing.
#include "ScoreHistoryWindow.h"

// Charts the player's history over the parent and shows it until it is closed; playerName is
// the name's own bytes, ended by a null.
extern "C" Q_DECL_EXPORT void tumboShowScoreHistory(QWidget* parent, const char* playerName)
{
    tumbo::ScoreHistoryWindow window(parent);
    window.showHistory(playerName);
}
