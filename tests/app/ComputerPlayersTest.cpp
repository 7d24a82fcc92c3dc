// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"
#include "Program.h"
#include "RecordingPlayer.h"
#include "RosterFiles.h"
#include "Rules.h"
#include "SettingsFile.h"
#include "TForm2.h"
#include "TForm4.h"
#include "support/FixedClock.h"
#include "support/GameFixture.h"
#include "support/TempWorkDir.h"

#include "DiceRandom.h"
#include "ModalHelpers.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

using namespace tumbo;
using namespace tumbo::test;

namespace {

// The games are the same on every run: the dice come from a fixed seed.
constexpr std::uint64_t DiceSeed = 7;

std::string historyOf(const std::string& player)
{
    return readFile(std::string(player + ".DAT"));
}

// The board is closed by the test when it comes up, and who it was for is kept.
class StatBoardCloser
{
public:
    QStringList shownFor;

    StatBoardCloser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* board = qobject_cast<TForm4*>(QApplication::activeModalWidget());
            if (board == nullptr)
                return;
            shownFor << find<QLabel>(board, QStringLiteral("lblPlayer"))->text();
            click(find(board, QStringLiteral("Button1")));
        });
        m_timer.start(10);
    }

private:
    QTimer m_timer;
};

// What the game and the stat board did, in order: "column 2" (a column complete and on file),
// "board for Cubby" as it shows, "board closed", then "turn 3" (the next seat's first roll) or
// "game over".
class PlayOrder
{
public:
    PlayOrder(Game& game, TForm4& board) : m_log(std::make_shared<Log>())
    {
        game.listen([log = m_log](const Move& move, const MoveOutcome& outcome) {
            if (outcome.columnComplete && outcome.columnComplete->onFile)
                log->events << QStringLiteral("column %1").arg(outcome.columnComplete->seat);
            const bool turnBegins = move.kind == Move::Kind::Enter || move.kind == Move::Kind::Next;
            if (turnBegins && !outcome.rolls.empty())
                log->events << QStringLiteral("turn %1").arg(outcome.rolls.front().seat);
            if (outcome.winners)
                log->events << QStringLiteral("game over");
        });
        QObject::connect(&board, &TForm4::figuresShown, &m_context, [this, &game, &board] {
            m_log->events << QStringLiteral("board for ") +
                                 find<QLabel>(&board, QStringLiteral("lblPlayer"))->text();
            if (game.moveUnderWay() != nullptr)
                ++m_log->insideAMove;
        });
        QObject::connect(&board, &QDialog::finished, &m_context,
                         [this] { m_log->events << QStringLiteral("board closed"); });
    }

    const QStringList& events() const { return m_log->events; }
    int boardsInsideAMove() const { return m_log->insideAMove; }

    // Each column complete is followed by its board, shown and closed, and only then by the
    // next seat's first roll or the game over; the columns in the order they completed.
    QStringList columnsInOrder() const
    {
        QStringList columns;
        const QStringList& e = m_log->events;
        for (qsizetype i = 0; i < e.size(); ++i) {
            if (!e[i].startsWith(QStringLiteral("column ")))
                continue;
            columns << e[i].mid(7);
            if (i + 3 >= e.size() || !e[i + 1].startsWith(QStringLiteral("board for ")) ||
                e[i + 2] != QStringLiteral("board closed") ||
                !(e[i + 3].startsWith(QStringLiteral("turn ")) ||
                  e[i + 3] == QStringLiteral("game over"))) {
                qWarning() << "out of order after" << e[i] << ":" << e.mid(i, 4);
                return {};
            }
        }
        return columns;
    }

private:
    struct Log
    {
        QStringList events;
        int insideAMove = 0;
    };
    // The game outlives the test's look at it: its listener keeps the log alive.
    std::shared_ptr<Log> m_log;
    QObject m_context;
};

} // namespace

class ComputerPlayersTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempWorkDir> m_dir;
    RecordingPlayer m_player;
    std::unique_ptr<ClockSeededRandom> m_dice;
    FixedClock m_clock;
    std::unique_ptr<SettingsFile> m_settings;
    std::unique_ptr<Program> m_program;

    TForm1& form() { return m_program->mainWindow(); }
    Game& game() { return m_program->game(); }
    const GameState& state() { return game().state(); }
    bool gameOver() { return game().playArea().rollDice == RollDiceState::GameOver; }
    bool personToPlay() { return !state().GameIdle && state().CurrentSeat == 1; }

    void startProgram(const char* speed, CoachTable::Sources tables = {})
    {
        QVERIFY(m_settings
                    ->setValue(QStringLiteral("computerPlayers/speed"), QString::fromLatin1(speed))
                    .ok());
        m_program =
            std::make_unique<Program>(m_player, *m_dice, m_clock, *m_settings, std::move(tables));
        form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        m_program->StartUp();
    }

    void seat(const std::vector<std::string>& names)
    {
        QVERIFY(form().seatPlayers(names));
        game().NewGame();
    }

    // The person of seat 1 plays as the script says: every other turn one roll of dice 1 and
    // 2 again, then the dice go into the first row she may enter, all by clicks.
    void personPlaysATurn()
    {
        QVERIFY(personToPlay());
        QVERIFY(!form().boardHeld());
        if (enterableRows(game().seatPosition(1)).size() % 2 == 1) {
            click(find(&form(), QStringLiteral("Image1")));
            click(find(&form(), QStringLiteral("Image2")));
            click(find(&form(), QStringLiteral("btnRollDice")));
        }
        const BoardRow row = enterableRows(game().seatPosition(1)).front();
        click(find(&form(), QString::fromStdString(cellName(1, row))));
    }

    // The entries the seat still has to make.
    int entriesLeft(int seat)
    {
        const SeatPosition position = game().seatPosition(seat);
        int left = position.dumpersLeft;
        for (BoardRow row : CategoryRows)
            left += position.entered[row] ? 0 : 1;
        return left;
    }

    // A person's clicks and keys change nothing while a computer plays.
    void personIsRefused()
    {
        QVERIFY(form().boardHeld());
        const int seat = state().CurrentSeat;
        const GamePosition before = game().position();
        click(find(&form(), QStringLiteral("Image2")));
        click(find(&form(), QStringLiteral("btnRollDice")));
        click(find(&form(), QStringLiteral("btnDoubler")));
        QTest::keyClick(&form(), Qt::Key_3);
        QTest::keyClick(&form(), Qt::Key_Return);
        const BoardRow row = enterableRows(game().seatPosition(seat)).front();
        click(find(&form(), QString::fromStdString(cellName(seat, row))));
        QVERIFY2(game().position() == before, "a person's input changed a computer's turn");
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<TempWorkDir>();
        m_dice = std::make_unique<ClockSeededRandom>(DiceSeed);
        m_settings = std::make_unique<SettingsFile>(QStringLiteral("tumbo.conf"));
        m_player.played.clear();
        writeFile(QStringLiteral("PlayerNm.Dat"), QByteArray("Ann\r\n"));
        for (const char* name : {"Ann", "Cubby", "Rollo", "Maven"})
            givePicture(QString::fromLatin1(name));
    }

    void cleanup()
    {
        m_program.reset();
        m_settings.reset();
        m_dir.reset();
    }

    void aPersonPlaysComputersToTheEndOfAGame_data()
    {
        QTest::addColumn<QStringList>("seats");
        QTest::newRow("against the beginner and the good player")
            << QStringList{"Ann", "Cubby", "Rollo"};
        QTest::newRow("against the best") << QStringList{"Ann", "Maven"};
    }

    void aPersonPlaysComputersToTheEndOfAGame()
    {
        QFETCH(QStringList, seats);
        CoachTable::Sources tables;
        if (seats.contains(QStringLiteral("Maven"))) {
#ifdef TUMBO_COACH_TABLE
            tables.files = {TUMBO_COACH_TABLE};
#else
            QSKIP("the best needs the coach's table, which only an optimised build makes");
#endif
        }
        startProgram("instant", tables);
        QVERIFY(find<QAction>(&form(), QStringLiteral("SpeedInstant"))->isChecked());
        std::vector<std::string> names;
        for (const QString& name : seats)
            names.push_back(name.toStdString());
        StatBoardCloser boards;
        PlayOrder order(game(), *find<TForm4>(&form(), QStringLiteral("Form4")));
        seat(names);

        while (!gameOver()) {
            personPlaysATurn();
            if (QTest::currentTestFailed())
                return;
            if (!gameOver() && state().CurrentSeat != 1) {
                personIsRefused();
                if (QTest::currentTestFailed())
                    return;
            }
            QTRY_VERIFY_WITH_TIMEOUT(personToPlay() || gameOver(), 30000);
        }

        QVERIFY(!form().boardHeld());
        // Every seat's board once; a seat whose Tumbo cell a bonus filled completes a round early.
        QStringList shownFor = boards.shownFor;
        shownFor.sort();
        seats.sort();
        QCOMPARE(shownFor, seats);
        // The person's column and the computers' alike: the board, then the next turn.
        QStringList columns = order.columnsInOrder();
        QVERIFY(columns.contains(QStringLiteral("1")));
        columns.sort();
        QCOMPARE(columns.size(), seats.size());
        QCOMPARE(order.boardsInsideAMove(), 0);
        for (int seat = 1; seat <= static_cast<int>(names.size()); ++seat) {
            QVERIFY(game().columnComplete(seat));
            QCOMPARE(historyOf(names[seat - 1]),
                     historyLine(state().RowScores[seat][BoardRow::Grand]));
        }
        QVERIFY2(m_player.played.count(QStringLiteral("Rolldice.wav (async)")) > 15 * 5,
                 "the computers' dice roll with their sound");
    }

    // Each stat board opens once the move that completed its column is over, and the program
    // closes it before the next seat's turn begins.
    void aGameOfComputersAlonePlaysItselfToTheEnd()
    {
        startProgram("instant");
        auto* board = find<TForm4>(&form(), QStringLiteral("Form4"));
        QSignalSpy boardsShown(board, &TForm4::figuresShown);
        PlayOrder order(game(), *board);
        seat({"Cubby", "Rollo"});
        QVERIFY(form().boardHeld());
        QTRY_VERIFY_WITH_TIMEOUT(gameOver(), 60000);
        QCOMPARE(boardsShown.count(), 2);
        QVERIFY(!board->isVisible());
        QCOMPARE(order.columnsInOrder().size(), 2);
        QCOMPARE(order.boardsInsideAMove(), 0);
        QCOMPARE(order.events().last(), QStringLiteral("game over"));
        QCOMPARE(historyOf("Cubby"), historyLine(state().RowScores[1][BoardRow::Grand]));
        QCOMPARE(historyOf("Rollo"), historyLine(state().RowScores[2][BoardRow::Grand]));
    }

    // Any window over the board, a question, a message or another dialog, holds the computers'
    // steps until it closes; then play goes on by itself.
    void aDialogOverTheBoardHoldsTheComputersUntilItCloses()
    {
        startProgram("instant");
        seat({"Cubby", "Rollo"});
        QDialog dialog(&form());
        bool held = false;
        QTimer::singleShot(0, &dialog, [&] {
            const GamePosition opened = game().position();
            QTest::qWait(300);
            held = game().position() == opened;
            dialog.accept();
        });
        dialog.exec();
        QVERIFY(held);
        QTRY_VERIFY_WITH_TIMEOUT(gameOver(), 60000);
    }

    void newOrExitInAComputersTurn_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("yes");
        QTest::newRow("New, and yes") << "New1" << true;
        QTest::newRow("New, and no") << "New1" << false;
        QTest::newRow("Exit, and yes") << "Exit1" << true;
        QTest::newRow("Exit, and no") << "Exit1" << false;
    }

    // Slow steps, so that none but the ones the test takes happens while it looks.
    void newOrExitInAComputersTurn()
    {
        QFETCH(QString, command);
        QFETCH(bool, yes);
        startProgram("slow");
        seat({"Ann", "Rollo"});
        personPlaysATurn();
        const int annScore = state().RowScores[1][BoardRow::Grand];
        m_program->computerTurns().step();
        QCOMPARE(state().CurrentSeat, 2);
        personIsRefused();

        WhenModalOpens question(
            [](QWidget* modal) { return modal->objectName() == QStringLiteral("ConfirmBox"); },
            [yes](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
            });
        find<QAction>(&form(), command)->trigger();
        QVERIFY(question.opened());

        if (!yes) {
            QCOMPARE(historyOf("Ann"), std::string());
            QVERIFY(form().isVisible());
            m_program->computerTurns().setSpeed(ComputerSpeed::Instant);
            QTRY_VERIFY_WITH_TIMEOUT(personToPlay(), 10000);
            QCOMPARE(historyOf("Rollo"), std::string());
            QCOMPARE(state().RowScores[1][BoardRow::Grand], annScore);
            return;
        }
        QCOMPARE(historyOf("Ann"), historyLine(annScore));
        QCOMPARE(historyOf("Rollo"), historyLine(0));
        QVERIFY(!form().boardHeld());
        const GamePosition after = game().position();
        const QStringList sounds = m_player.played;
        if (command == QStringLiteral("New1")) {
            QVERIFY(personToPlay());
            QCOMPARE(state().RollCount, 1);
        } else {
            QVERIFY(!form().isVisible());
            QCOMPARE(sounds.last(), QStringLiteral("ByeTune"));
        }
        // The step that was due when the question came goes nowhere.
        QTest::qWait(ComputerTurns::stepInterval(ComputerSpeed::Slow) + 300);
        m_program->computerTurns().step();
        QVERIFY(game().position() == after);
        QCOMPARE(m_player.played, sounds);
    }

    // Pick for Play is offered in a game once Add Players is done; the new pick replaces the
    // game, and nothing of it goes on file.
    void aNewPickInAComputersTurnStartsTheGameOfThePick()
    {
        startProgram("slow");
        seat({"Ann", "Rollo"});
        personPlaysATurn();
        m_program->computerTurns().step();
        QCOMPARE(state().CurrentSeat, 2);
        game().setPickForPlayEnabled(true);

        WhenModalOpens pick(WhenModalOpens::a<TForm2>(), [](QWidget* modal) {
            auto* first = find<QComboBox>(modal, QStringLiteral("ComboBox1"));
            first->setCurrentIndex(first->findText(QString::fromUtf8("\u2699 Cubby (beginner)")));
            auto* second = find<QComboBox>(modal, QStringLiteral("ComboBox2"));
            second->setCurrentIndex(second->findText(QStringLiteral("Ann")));
            click(find(modal, QStringLiteral("btnExit")));
        });
        find<QAction>(&form(), QStringLiteral("PickforPlay1"))->trigger();
        QVERIFY(pick.opened());

        QCOMPARE(state().PlayerName[1], std::string("Cubby"));
        QCOMPARE(state().PlayerName[2], std::string("Ann"));
        QVERIFY(form().boardHeld());
        m_program->computerTurns().setSpeed(ComputerSpeed::Instant);
        QTRY_VERIFY_WITH_TIMEOUT(!state().GameIdle && state().CurrentSeat == 2, 10000);
        QVERIFY(!form().boardHeld());
        QCOMPARE(historyOf("Ann"), std::string());
        QCOMPARE(historyOf("Rollo"), std::string());
    }

    void aComputersWaitingRecordIsThePersonsToTryAgain_data()
    {
        QTest::addColumn<QStringList>("seats");
        QTest::addColumn<QString>("speed"); // of Cubby's last turn
        QTest::newRow("after the person's column") << QStringList{"Ann", "Cubby"} << "SpeedInstant";
        QTest::newRow("before the person's column, at the speed of play")
            << QStringList{"Cubby", "Ann"} << "SpeedFast";
        QTest::newRow("in a game of computers alone")
            << QStringList{"Rollo", "Cubby"} << "SpeedNormal";
    }

    // Cubby's history refuses the record when his column completes: the board is the person's
    // to try again for him, and says what waits.
    void aComputersWaitingRecordIsThePersonsToTryAgain()
    {
        QFETCH(QStringList, seats);
        QFETCH(QString, speed);
        startProgram("instant");
        StatBoardCloser boards;
        std::vector<std::string> names;
        for (const QString& name : seats)
            names.push_back(name.toStdString());
        const int cubby = static_cast<int>(seats.indexOf(QStringLiteral("Cubby"))) + 1;
        const int ann = static_cast<int>(seats.indexOf(QStringLiteral("Ann"))) + 1;
        QCOMPARE(::mkfifo("Cubby.DAT", 0600), 0);
        QStringList errors;
        QTimer errorCloser;
        connect(&errorCloser, &QTimer::timeout, [&errors] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || box->objectName() != QStringLiteral("ErrorBox"))
                return;
            errors << box->text();
            box->accept();
        });
        errorCloser.start(10);
        // Ann enters her dice in the first row she may, by a click, whenever it is her turn.
        const auto annPlays = [&] {
            if (ann != 0 && !state().GameIdle && state().CurrentSeat == ann &&
                !game().columnComplete(ann) && !form().boardHeld() &&
                QApplication::activeModalWidget() == nullptr) {
                const BoardRow row = enterableRows(game().seatPosition(ann)).front();
                click(find(&form(), QString::fromStdString(cellName(ann, row))));
            }
            QTest::qWait(1);
        };
        seat(names);
        while (errors.isEmpty()) {
            if (entriesLeft(cubby) == 1)
                find<QAction>(&form(), speed)->trigger();
            annPlays();
            QVERIFY(!gameOver());
        }
        QCOMPARE(errors.size(), 1);
        QVERIFY(game().columnComplete(cubby));
        QCOMPARE(static_cast<int>(state().CurrentSeat), cubby);
        // Time for any step still to come.
        QTest::qWait(ComputerTurns::stepInterval(m_program->computerTurns().speed()) + 100);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(!form().boardHeld(), "the person can move the game on");
        auto* waiting = find<QLabel>(&form(), QStringLiteral("lblWaiting"));
        QVERIFY(waiting->isVisible());
        const QString why = QStringLiteral("Cannot open \"Cubby.DAT\": No such device or address");
        QCOMPARE(waiting->accessibleName(),
                 QStringLiteral("Cubby's game waits to go on file: %1\nRoll Dice tries again.")
                     .arg(why));
        QVERIFY2(waiting->text().startsWith(QStringLiteral("Cubby's game waits to go on file")),
                 qPrintable(waiting->text()));
        QVERIFY2(waiting->heightForWidth(waiting->width()) <= waiting->height(), "nothing cut off");
        QCOMPARE(waiting->toolTip(), why);
        auto* rollDice = find<QPushButton>(&form(), QStringLiteral("btnRollDice"));
        QVERIFY(rollDice->isEnabled());

        click(rollDice);
        QTRY_COMPARE(errors.size(), 2);
        QVERIFY(waiting->isVisible());
        QVERIFY(!form().boardHeld());

        QVERIFY(QFile::remove(QStringLiteral("Cubby.DAT")));
        click(rollDice);
        QTRY_VERIFY(!waiting->isVisible());
        QElapsedTimer playing;
        playing.start();
        while (!gameOver() && playing.elapsed() < 30000)
            annPlays();
        QVERIFY(gameOver());
        QCOMPARE(errors.size(), 2);
        QVERIFY(boards.shownFor.contains(QStringLiteral("Cubby")));
        for (int seat = 1; seat <= static_cast<int>(names.size()); ++seat)
            QCOMPARE(historyOf(names[seat - 1]),
                     historyLine(state().RowScores[seat][BoardRow::Grand]));
    }

    void theSpeedIsKeptBetweenRuns_data()
    {
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("checked");
        QTest::newRow("slow") << "slow"
                              << "SpeedSlow";
        QTest::newRow("fast") << "fast"
                              << "SpeedFast";
        QTest::newRow("instant") << "instant"
                                 << "SpeedInstant";
        QTest::newRow("none kept is normal") << ""
                                             << "SpeedNormal";
        QTest::newRow("no speed is normal") << "warp"
                                            << "SpeedNormal";
    }

    void theSpeedIsKeptBetweenRuns()
    {
        QFETCH(QString, kept);
        QFETCH(QString, checked);
        startProgram(kept.toLatin1().constData());
        QVERIFY(find<QAction>(&form(), checked)->isChecked());

        find<QAction>(&form(), QStringLiteral("SpeedFast"))->trigger();
        QCOMPARE(m_program->computerTurns().speed(), ComputerSpeed::Fast);
        m_program.reset();
        QSettings again(QStringLiteral("tumbo.conf"), QSettings::IniFormat);
        QCOMPARE(again.value(QStringLiteral("computerPlayers/speed")).toString(),
                 QStringLiteral("fast"));
    }
};

QTEST_MAIN(ComputerPlayersTest)
#include "ComputerPlayersTest.moc"
