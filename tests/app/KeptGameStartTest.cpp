// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeptGameFile.h"
#include "ModalAnswers.h"
#include "Program.h"
#include "RecordingPlayer.h"
#include "Rules.h"
#include "SettingsFile.h"
#include "support/FixedClock.h"
#include "support/TempWorkDir.h"

#include <QAbstractButton>
#include <QAction>
#include <QMessageBox>
#include <QtTest>

#include <algorithm>
#include <filesystem>
#include <memory>

using namespace tumbo;
using namespace tumbo::test;

namespace {

// The program as a player starts it, in a folder of the test's own.
struct Run
{
    // The program is built from the four members above it. Members are built in the order they
    // stand here and destroyed in reverse, so the program must stay last: the player, dice, clock
    // and settings then exist before it and outlive it.
    RecordingPlayer player;
    ClockSeededRandom dice;
    FixedClock clock;
    SettingsFile settings{QStringLiteral("tumbo.conf")};
    Program program{player, dice, clock, settings};

    explicit Run(unsigned seed) : dice(seed) {}
    Game& game() { return program.game(); }
};

// A failed QVERIFY leaves just this helper, not the test that queued it. The button must be one
// the box has, since QMessageBox::button() gives null for any other.
void pressInBox(QWidget* window, QMessageBox::StandardButton button)
{
    auto* box = qobject_cast<QMessageBox*>(window);
    QVERIFY(box != nullptr);
    box->button(button)->click();
}

// Gives an empty string for a window that is no message box, so the caller's text comparison fails
// instead of the test crashing.
QString boxText(QWidget* window)
{
    auto* box = qobject_cast<QMessageBox*>(window);
    return box != nullptr ? box->text() : QString();
}

// Pick Players closed with its close box; with no seats taken, the board then says how to pick.
void closePickPlayers(ModalAnswers& answers, bool noSeats)
{
    // This merely queues the answers, so it has to be called before start(), during which the
    // dialogs open. Pass true where no game was taken up, as after a damaged file, and false where
    // the seats of a game just ended are still filled.
    answers.expect(QStringLiteral("Form2"),
                   [](QWidget* pick) { qobject_cast<QDialog*>(pick)->reject(); });
    if (noSeats)
        answers.expect(QStringLiteral("PickPlayersBox"),
                       [](QWidget* box) { pressInBox(box, QMessageBox::Ok); });
}

// A game of three with a few moves made, kept as it went; the program is gone.
GamePosition keptGameOfThree()
{
    Run first(7);
    // StartUp() brings the program up without start(), the call in which the tests meet the
    // kept-game question, so no answers are queued here.
    first.program.StartUp();
    Game& game = first.game();
    game.take(Move::players({"Ann", "Bob", "Maven"}));
    game.take(Move::pick(2));
    game.take(Move::roll());
    game.take(Move::enter(BoardRow::Sixes));
    // The game is still in its first round here, which is why the question about it later says
    // "turn 1".
    game.take(Move::pick(1));
    // The position is returned by value, so it outlives the run, which is destroyed on return and
    // leaves the kept file in the folder for the next run.
    return game.position();
}

// A game of two kept as Ann's column completed, the program gone while her stat board showed.
void keptWhileAStatBoardShowed()
{
    Run first(7);
    first.program.StartUp();
    Game& game = first.game();
    game.take(Move::players({"Ann", "Bob"}));
    // Each pass fills the first open row of whichever seat is to play. Ann plays first, so her
    // column is full before Bob's, and the loop stops while the hand-over to him is still waiting.
    while (!game.handOverDue()) {
        const SeatPosition seat = game.seatPosition(game.state().CurrentSeat);
        // The check also ends the loop: a refused move would leave the position as it was, and the
        // same row would be tried forever.
        QVERIFY(game.take(Move::enter(enterableRows(seat).front())).refused == std::nullopt);
    }
    QCOMPARE(game.state().CurrentSeat, 1);
}

} // namespace

// Most tests play a first run to leave a kept game in the folder, or write the file by hand, then
// queue the answers to the expected boxes and start another run in the same folder. What the boxes
// said, the game's state and the files left behind are then compared.
class KeptGameStartTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, so no kept game or history from one test
    // reaches the next.
    void init()
    {
        m_dir = std::make_unique<TempWorkDir>();
        writeFile("PlayerNm.Dat", "Ann\r\nBob\r\n");
    }
    // The runs are locals of the test functions, so they are gone before the folder is.
    void cleanup() { m_dir.reset(); }

    void yesGoesOnWithTheGameAsItWas()
    {
        const GamePosition kept = keptGameOfThree();
        // The seed differs from the first run's 7, so an equal position has to come from the kept
        // game and not from the same dice.
        Run next(99);
        ModalAnswers answers;
        QString asked;
        answers.expect(QStringLiteral("KeptGameQuestion"), [&](QWidget* box) {
            asked = boxText(box);
            pressInBox(box, QMessageBox::Yes);
        });
        next.program.start();
        QVERIFY2(answers.settled(), qPrintable(answers.failures().join(u'\n')));
        QCOMPARE(asked, QStringLiteral("Go on with the game of Ann, Bob and Maven (turn 1)?"));
        QCOMPARE(next.game().position(), kept);
        QVERIFY(std::filesystem::exists(KeptGameFileName));
        // Nothing of the histories was read or written to go on.
        QVERIFY(!std::filesystem::exists("Ann.DAT"));
    }

    void aGameKeptAtAStatBoardShowsItAgainAndGoesOn()
    {
        keptWhileAStatBoardShowed();
        Run next(99);
        ModalAnswers answers;
        answers.expect(QStringLiteral("KeptGameQuestion"),
                       [](QWidget* box) { pressInBox(box, QMessageBox::Yes); });
        // Starts as false, so the test also fails if the stat board never opens. It is read while
        // the board is up, because closing the board is what hands the turn on to seat 2.
        bool handOverWaited = false;
        answers.expect(QStringLiteral("Form4"), [&](QWidget* board) {
            handOverWaited = next.game().handOverDue();
            qobject_cast<QDialog*>(board)->reject();
        });
        next.program.start();
        QVERIFY2(answers.settled(), qPrintable(answers.failures().join(u'\n')));
        QVERIFY(handOverWaited);
        QVERIFY(!next.game().handOverDue());
        QCOMPARE(next.game().seatToPlay(), 2);
    }

    void noEndsTheGameAsNewWouldAndPicksPlayers()
    {
        keptGameOfThree();
        Run next(99);
        ModalAnswers answers;
        QString told;
        answers.expect(QStringLiteral("KeptGameQuestion"),
                       [](QWidget* box) { pressInBox(box, QMessageBox::No); });
        answers.expect(QStringLiteral("KeptGameEndsBox"), [&](QWidget* box) {
            told = boxText(box);
            pressInBox(box, QMessageBox::Ok);
        });
        closePickPlayers(answers, false);
        next.program.start();
        QVERIFY2(answers.settled(), qPrintable(answers.failures().join(u'\n')));
        QVERIFY(told.startsWith(QStringLiteral("The game of Ann, Bob and Maven ends here")));
        // Each seat's game went on file once, at its score so far.
        for (const char* history : {"Ann.DAT", "Bob.DAT", "Maven.DAT"}) {
            // The folder began without histories and each game is one line, so a single line break
            // means one entry; a seat recorded twice would count 2.
            const std::string lines = readFile(history);
            QCOMPARE(std::count(lines.begin(), lines.end(), '\n'), 1);
        }
    }

    void aDamagedGameIsSetAsideAndTheStartGoesOn()
    {
        writeFile(KeptGameFileName, "not a game\n");
        // With this name already taken, the damaged file has to go to the next free one, ending in
        // .2, and the earlier file must keep its contents.
        writeFile("Tumbo.game.bad", "an earlier one");
        Run run(1);
        ModalAnswers answers;
        QString told;
        answers.expect(QStringLiteral("KeptGameTroubleBox"), [&](QWidget* box) {
            told = boxText(box);
            pressInBox(box, QMessageBox::Ok);
        });
        closePickPlayers(answers, true);
        run.program.start();
        QVERIFY2(answers.settled(), qPrintable(answers.failures().join(u'\n')));
        QCOMPARE(told, QStringLiteral("The game kept for later is damaged at line 1. It is set "
                                      "aside as Tumbo.game.bad.2, and a new game begins."));
        QCOMPARE(readFile("Tumbo.game.bad.2"), std::string("not a game\n"));
        QCOMPARE(readFile("Tumbo.game.bad"), std::string("an earlier one"));
    }

    void keepForLaterAndExitClosesWithoutAskingAndKeepsTheGame()
    {
        Run run(3);
        run.program.StartUp();
        run.game().take(Move::players({"Ann", "Bob"}));
        run.game().take(Move::pick(4));
        TForm1& board = run.program.mainWindow();
        QAction* keep = board.findChild<QAction*>(QStringLiteral("KeepForLater1"));
        QVERIFY(keep != nullptr);
        QCOMPARE(keep->text(), QStringLiteral("&Keep for Later and Exit"));
        QCOMPARE(keep->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
        ModalAnswers answers; // no question may come
        keep->trigger();
        QVERIFY2(answers.settled(), qPrintable(answers.failures().join(u'\n')));
        QVERIFY(!board.isVisible());
        const std::string kept = readFile(KeptGameFileName);
        QVERIFY(kept.find("pick 4") != std::string::npos);
        // Without a history file, the game was not recorded as ended, unlike when exit gives it
        // up.
        QVERIFY(!std::filesystem::exists("Ann.DAT"));
    }

    void exitGivingTheGameUpRemovesIt()
    {
        Run run(3);
        run.program.StartUp();
        run.game().take(Move::players({"Ann", "Bob"}));
        // Taking the players is already enough to have the game kept, so its absence after the
        // exit is the exit's doing.
        QVERIFY(std::filesystem::exists(KeptGameFileName));
        ModalAnswers answers;
        answers.expect(QStringLiteral("ConfirmBox"),
                       [](QWidget* box) { pressInBox(box, QMessageBox::Yes); });
        run.program.mainWindow().Exit1Click();
        QVERIFY2(answers.settled(), qPrintable(answers.failures().join(u'\n')));
        QVERIFY(!std::filesystem::exists(KeptGameFileName));
        QVERIFY(std::filesystem::exists("Ann.DAT"));
    }

    // The folder's game held by a copy still running: this one neither offers, keeps nor
    // removes it, and says so once.
    void aSecondCopyLeavesTheFirstOnesGameAlone()
    {
        keptGameOfThree();
        const std::string kept = readFile(KeptGameFileName);
        // Stands for the running copy by owning the folder's game until the test ends. Declared
        // before the second run, it is destroyed after it.
        KeptGameFile firstCopy;
        QVERIFY(firstCopy.own());
        Run second(5);
        ModalAnswers answers;
        QString told;
        answers.expect(QStringLiteral("KeptElsewhereBox"), [&](QWidget* box) {
            told = boxText(box);
            pressInBox(box, QMessageBox::Ok);
        });
        closePickPlayers(answers, true);
        second.program.start();
        QVERIFY2(answers.settled(), qPrintable(answers.failures().join(u'\n')));
        QVERIFY(told.startsWith(QStringLiteral("Another Tumbo is playing in this folder")));
        // In a copy that owns the file, moves like these would rewrite or remove it; here it must
        // stay the same byte for byte.
        second.game().take(Move::players({"Bob"}));
        second.game().take(Move::roll());
        second.game().take(Move::newGame(true));
        QCOMPARE(readFile(KeptGameFileName), kept);
    }

private:
    std::unique_ptr<TempWorkDir> m_dir;
};

QTEST_MAIN(KeptGameStartTest)
#include "KeptGameStartTest.moc"
