// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardRow.h"
#include "ByRow.h"
#include "ComputerSpeed.h"
#include "DieFaces.h"
#include "GameView.h"
#include "Move.h"
#include "MoveOutcome.h"
#include "OneBased.h"
#include "PlayerPictures.h"
#include "WindowColors.h"

#include <QList>
#include <QMainWindow>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QButtonGroup;
class QColorDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace tumbo {

class Announcer;
class ColumnFrame;
class Game;
class MemoField;
class PictureBox;
class ScoreCellEdit;
class SoundGate;

// The score board window: every game action starts as one of its events,
// and it shows whatever the game tells it.
class TForm1 : public QMainWindow, public GameView
{
    Q_OBJECT
public:
    explicit TForm1(SoundGate& sounds);
    ~TForm1() override;

    void attach(Game& game);
    WindowColors& windowColors() { return m_windowColors; }
    const QString& shownPictureName() const { return m_shownPictureName; }

    // What the other windows do when their menu commands are chosen.
    struct Commands
    {
        std::function<void()> addPlayers;
        std::function<void()> pickForPlay;
        std::function<void()> statBoard;
        // After a person's move at the board: what its outcome asks of the program, such as
        // the stat board of a completed column and the hand-over to the next seat.
        std::function<void(const MoveOutcome&)> moveTaken;
        std::function<void()> coach;
        std::function<void()> review;
        std::function<void()> scoreHistory;
        std::function<void()> howToPlay;
        std::function<void()> about;
        std::function<void()> playOnline;
        std::function<void(ComputerSpeed)> computerSpeed;
        // Options, Show Score Previews: keeps the choice for the next run, and returns why it
        // could not be kept, or nothing.
        std::function<QString(bool)> scorePreview;
        // Game, Keep for Later and Exit: keeps the running game for the next start, and returns
        // why it could not be kept, or nothing.
        std::function<QString()> keepForLater;
    };
    void setCommands(Commands commands) { m_commands = std::move(commands); }

    // The speed the computer players play at, as the Options menu shows it.
    void setComputerSpeed(ComputerSpeed speed);
    // Whether the free cells of the seat to play preview what the dice would score there.
    void setScorePreview(bool on);
    // While held, a person's clicks and keys on the board do nothing: a computer is playing.
    // The menus stay usable. Held only while a seat's turn takes moves: a column waiting for
    // its record is a person's to move on.
    void setBoardHeld(bool held);
    bool boardHeld() const;

    // Seats the picked players and shows the controls a game needs.
    bool seatPlayers(const std::vector<std::string>& names);
    // The names in seats 1.. as the game seated them.
    std::vector<std::string> seatedNames() const;

    // Outlines these dice, by number, as the ones to roll again; the others lose theirs.
    void markDiceToRollAgain(const QList<int>& dice);

signals:
    // The player has acted on the board: a roll, a die picked, DOUBLE, a cell, a new game.
    void played();
    // A seat has become the current one; its turn begins once the event that made it ends.
    void seatActivated(int seat);
    // The window is closing for good, its game over or given up: whatever stands beside it
    // closes too, and nothing plays on.
    void closing();

private:
    // GameView, for the game alone: whatever changes what the board and the play area show
    // goes through the game, so that its record of them is what is on screen.
    void setCellText(int seat, BoardRow row, const std::string& text) override;
    void setNameHeader(int seat, const std::string& text) override;
    void setAverageHeader(int seat, const std::string& text) override;
    void setColumnVisible(int seat, bool visible) override;
    void setCellsEnabled(int seat, bool enabled) override;
    void setSeatMarked(int seat, bool marked) override;
    void setRollDiceState(RollDiceState state) override;
    void setRollDiceEnabled(bool enabled) override;
    void setDoublerState(DoublerState state) override;
    void setDoublerVisible(bool visible) override;
    void setDumpersLeft(int count) override;
    void setDumpersLeftVisible(bool visible) override;
    void setCurrentPlayerText(const std::string& name) override;
    void showPlayerPicture() override;
    void setDiePicture(int die, const std::string& pictureName) override;
    void setDieVisible(int die, bool visible) override;
    void setKeyPreview(bool on) override;
    void focusFocusHolder() override;
    void setNewGameEnabled(bool enabled) override;
    void setPickForPlayEnabled(bool enabled) override;
    bool ask(Question question) override;
    void showError(const Failure& failure) override;
    void showAbandonStopped(const AbandonStopped& stopped) override;
    void showWaitingRecord(const std::optional<WaitingRecord>& waiting) override;

public:
    // Event handlers.
    void btnRollDiceClick();
    void btnDoublerClick();
    void ImageClick(int die);
    void CellClick(int seat, BoardRow row);
    void imPlayerClick();
    void New1Click();
    void Exit1Click() { close(); }
    void KeepForLater1Click();
    // The window closes without the abandon question: the game is kept for the next start.
    void keepForLater() { m_keepForLater = true; }
    bool keptForLater() const { return m_keepForLater; }
    void SoundOnClick();
    void SoundOffClick();
    void SColorClick();
    void RColorClick();
    void ScorePreviewClick(bool on);
    bool FormCloseQuery();
    void FormClose();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    static QString rollDiceCaption(RollDiceState state);
    static QString questionText(Question question);
    void buildTitleAndLabels();
    void buildBoard();
    void buildPlayArea();
    void buildMenu();
    void buildSpeedMenu(QMenu* options);
    void buildWaitingLine();
    void settleWaitingLine();
    void setTabOrder();
    bool handleKey(QKeyEvent* key);
    void showNameHeader(int seat, const QString& header);
    void showCurrentPlayer(const QString& name);
    // What a person's click on a control of the board runs: nothing while the board is held.
    template <typename Handler> auto personInput(Handler handler)
    {
        return [this, handler] {
            if (!boardHeld())
                handler();
        };
    }
    // A person's move: the game takes it, then the program does what its outcome asks.
    void takeMove(const Move& move);
    // The announcements a move's outcome makes, whoever took the move.
    void heard(const Move& move, const MoveOutcome& outcome);
    // Roll Dice and the current player, hidden until the first players are seated.
    void showPlayControls();
    bool moveCursor(QKeyEvent* key);
    void speakDie(int die);
    std::vector<BoardRow> cursorRows() const;

    // What the game told since the board was last settled, drawn and said once the event that
    // told it is over: screen readers hear one message per event, and a half-made entry is
    // never previewed.
    struct News
    {
        std::optional<std::pair<int, BoardRow>> entered;
        std::optional<BoardRow> refused;
        bool turnBegan = false;
        std::vector<int> picked;
        bool rolled = false;
        bool gameOver = false;
    };
    void scheduleSettle();
    void settle();
    void settleFrames(bool gameOver, const std::vector<int>& winners);
    void settlePreviews();
    QString newsText(const std::vector<int>& winners) const;
    QString winnerText(const std::vector<int>& winners) const;

    SoundGate& m_sounds;
    Game* m_game = nullptr;
    WindowColors m_windowColors;
    DieFaces m_dieFaces;
    Commands m_commands;
    QString m_shownPictureName;
    PlayerPictures m_pictures;
    bool m_keyPreview = false;
    bool m_boardHeld = false;
    bool m_keepForLater = false;
    News m_news;
    bool m_settleScheduled = false;
    std::optional<WaitingRecord> m_waitingRecord;
    // Where the keyboard cursor was last, to go back to.
    BoardRow m_cursorRow = BoardRow::Ones;

    QWidget* m_client = nullptr;
    OneBased<ByRow<ScoreCellEdit*>, MaxSeats> m_cells;
    OneBased<MemoField*, MaxSeats> m_names;
    OneBased<MemoField*, MaxSeats> m_averages;
    OneBased<QRadioButton*, MaxSeats> m_markers;
    OneBased<ColumnFrame*, MaxSeats> m_frames;
    QButtonGroup* m_markerGroup = nullptr;
    OneBased<PictureBox*, DieCount> m_dice;
    QPushButton* m_btnRollDice = nullptr;
    QPushButton* m_btnDoubler = nullptr;
    QLineEdit* m_txtDumpersLeft = nullptr;
    MemoField* m_currPl = nullptr;
    QLabel* m_lblCP = nullptr;
    PictureBox* m_imPlayer = nullptr;
    QLineEdit* m_edit1 = nullptr;
    QLabel* m_lblWinner = nullptr;
    QLabel* m_lblWaiting = nullptr;
    Announcer* m_announcer = nullptr;
    QColorDialog* m_colorDialog = nullptr;

    QAction* m_new1 = nullptr;
    QAction* m_pickForPlay1 = nullptr;
    QAction* m_soundOn = nullptr;
    QAction* m_soundOff = nullptr;
    OneBased<QAction*, ComputerSpeedCount> m_speedActions;
    QAction* m_scorePreview = nullptr;
};

} // namespace tumbo
