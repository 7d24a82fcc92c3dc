// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogCommands.h"

#include "ComputerPlayers.h"
#include "FailureText.h"
#include "Game.h"
#include "HistoryChart.h"
#include "MessageBoxes.h"
#include "MissingPictures.h"
#include "OnlineWindow.h"
#include "RosterFile.h"
#include "TForm1.h"
#include "TForm2.h"
#include "TForm3.h"
#include "TForm4.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace tumbo {

namespace {

// The context of the words the program says between its dialogs.
struct DialogCommands
{
    Q_DECLARE_TR_FUNCTIONS(DialogCommands)
};

} // namespace

void AddaPlayer1Click(TForm3& addPlayers, Game& game)
{
    // Done offers Pick for Play, even over a roster it wrote empty.
    const QMetaObject::Connection offered = QObject::connect(
        &addPlayers, &TForm3::rosterWritten, [&game] { game.setPickForPlayEnabled(true); });
    addPlayers.exec();
    QObject::disconnect(offered);
}

namespace {

// The roster's names a person may be seated by, or nothing when the roster could not be read,
// which the error box has said.
std::optional<std::vector<std::string>> offerableNames(TForm1& form1)
{
    const Result<std::vector<std::string>> roster = readRoster();
    if (!roster.ok()) {
        showMessageBox(&form1, QMessageBox::Critical, "ErrorBox", FailureText::of(roster.error()));
        return std::nullopt;
    }
    // A roster name that is a computer's would seat the computer: the dialogs offer it as such.
    std::vector<std::string> offerable;
    for (const std::string& name : roster.value()) {
        if (isOfferableName(name) && !computerStrengthOf(name))
            offerable.push_back(name);
    }
    return offerable;
}

} // namespace

void PickforPlay1Click(TForm2& pick, TForm1& form1, Game& game)
{
    const std::optional<std::vector<std::string>> offerable = offerableNames(form1);
    if (!offerable)
        return;
    pick.addNames(*offerable);

    // Closed with its close box, the pick leaves the previous seats as they were.
    while (const std::optional<std::vector<std::string>> chosen = pick.pickPlayers()) {
        if (form1.seatPlayers(*chosen)) {
            reportMissingPictures(&form1, form1.seatedNames());
            break;
        }
        // With no name chosen the seats are simply emptied; with names, the game could not
        // seat them and has said why, so the user picks again.
        if (std::all_of(chosen->begin(), chosen->end(),
                        [](const std::string& name) { return name.empty(); }))
            break;
    }

    if (game.state().SeatCount == 0) {
        showMessageBox(&form1, QMessageBox::NoIcon, "PickPlayersBox",
                       DialogCommands::tr("To play the game, pick some players: \n"
                                          "Players|Pick for Play"));
        return;
    }
    // Through the game's door, as every move: whoever keeps or follows the game hears it start.
    game.take(Move::players(form1.seatedNames()));
}

namespace {

// Before the first pick no seat is current, and the windows that show a player have none.
std::string currentPlayer(const GameState& state)
{
    const bool seated = state.CurrentSeat >= 1 && state.CurrentSeat <= MaxSeats;
    return seated ? state.PlayerName[state.CurrentSeat] : std::string();
}

} // namespace

void PlayOnline1Click(OnlineWindow& online, TForm1& form1)
{
    const std::optional<std::vector<std::string>> offerable = offerableNames(form1);
    if (!offerable)
        return;
    online.offerNames(*offerable);
    online.showOnline();
}

void DisplayStatBoardClick(TForm4& board, Game& game)
{
    const GameState& state = game.state();
    const std::string player = currentPlayer(state);
    // With no turn under way, the last game on file is the one just recorded.
    const StatMode mode = state.GameIdle ? StatMode::AfterGame : StatMode::InGame;
    const QMetaObject::Connection makeWay =
        QObject::connect(&board, &TForm4::figuresShown, [&game] { game.hideDumpersLeft(); });
    board.showBoard(player, mode);
    QObject::disconnect(makeWay);
}

void ScoreHistory1Click(HistoryChart& chart, const Game& game)
{
    chart.showHistory(currentPlayer(game.state()));
}

} // namespace tumbo
