// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogCommands.h"
#include "ColumnEnd.h"
#include "Controls.h"
#include "ModalHelpers.h"
#include "OnlineWindow.h"
#include "RosterFiles.h"
#include "ScoreHistoryWindow.h"
#include "StatBoardWatch.h"
#include "TForm1.h"
#include "TForm3.h"
#include "TForm4.h"
#include "WindowHarness.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

using namespace tumbo;
using namespace tumbo::test;

namespace {

enum class Ending
{
    Done,
    CloseBox,
    FailedWrite
};

} // namespace

Q_DECLARE_METATYPE(Ending)

// The program's side of the dialogs: what it hands on to the game and the main window.
class DialogCommandsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WindowHarness> m_window;
    QPointer<TForm3> m_addPlayers;
    QPointer<TForm4> m_board;
    std::unique_ptr<ColumnEnd> m_columnEnd;
    // The dumpers-left count while the stat board was up: shown, and as the game records it.
    bool m_dumpersLeftBehind = false;
    bool m_dumpersLeftRecorded = false;

    Game& game() { return m_window->game(); }
    QWidget* mainControl(const char* name) { return m_window->find(QString::fromLatin1(name)); }
    bool menuOffersPick() { return m_window->action("PickforPlay1")->isEnabled(); }

    void startGame(const char* firstRoll = "35361 gpggp")
    {
        m_window->dice().queueRoll(firstRoll);
        QVERIFY(m_window->form().seatPlayers({"Ann"}));
        game().NewGame();
    }

    // Runs `action` and reads the stat board it opens, and what the main window shows behind it.
    BoardSeen watchStatBoard(const std::function<void()>& action)
    {
        return watchBoard(m_board, action, CloseWith::OkButton, [this] {
            m_dumpersLeftBehind = mainControl("txtDumpersLeft")->isVisible();
            m_dumpersLeftRecorded = game().playArea().dumpersLeftVisible;
        });
    }

    BoardSeen displayStatBoard()
    {
        return watchStatBoard([this] { DisplayStatBoardClick(*m_board, game()); });
    }

private slots:
    void init()
    {
        // The stat board's dates as they show in this locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_window = std::make_unique<WindowHarness>();
        QVERIFY(m_window->showExposed());
        m_addPlayers = m_window->adopt(new TForm3(&m_window->form()));
        m_board = m_window->adopt(new TForm4(m_window->sounds(), &m_window->form()));
        m_columnEnd = std::make_unique<ColumnEnd>(
            game(), [this] { DisplayStatBoardClick(*m_board, game()); });
        TForm1::Commands commands;
        commands.statBoard = [this] { DisplayStatBoardClick(*m_board, game()); };
        commands.moveTaken = [this](const MoveOutcome& outcome) {
            m_columnEnd->moveTaken(outcome);
        };
        m_window->form().setCommands(commands);
    }

    void cleanup()
    {
        m_columnEnd.reset();
        m_window.reset();
    }

    void thePickIsOfferedAsTheGameRecordsIt_data()
    {
        QTest::addColumn<bool>("duringAGame");
        QTest::addColumn<Ending>("ending");
        QTest::addColumn<bool>("offered");
        QTest::newRow("Done on an empty roster offers the pick") << false << Ending::Done << true;
        QTest::newRow("Done during a game offers the pick, and the game goes on")
            << true << Ending::Done << true;
        QTest::newRow("the close box writes nothing and leaves the pick withheld")
            << false << Ending::CloseBox << false;
        QTest::newRow("a Done that could not write leaves the pick withheld")
            << false << Ending::FailedWrite << false;
    }

    void thePickIsOfferedAsTheGameRecordsIt()
    {
        QFETCH(bool, duringAGame);
        QFETCH(Ending, ending);
        QFETCH(bool, offered);
        if (duringAGame) {
            startGame();
            QVERIFY2(!game().playArea().pickForPlayEnabled, "withheld by the first roll");
        } else {
            // As the program starts on an empty roster.
            game().setPickForPlayEnabled(false);
        }
        QVERIFY(!menuOffersPick());

        QString error;
        WhenModalOpens dialog(WhenModalOpens::a<TForm3>(), [&](QWidget*) {
            auto* edit = find<QLineEdit>(m_addPlayers, "Edit1");
            edit->setText(QStringLiteral("Bob"));
            QTest::keyClick(edit, Qt::Key_Return);
            if (ending == Ending::CloseBox) {
                m_addPlayers->close();
                return;
            }
            if (ending == Ending::FailedWrite)
                QVERIFY(QDir().mkdir(QStringLiteral("PlayerNm.Dat")));
            WhenModalOpens box(WhenModalOpens::a<QMessageBox>(), keepTextAndAccept(error));
            QTest::mouseClick(find(m_addPlayers, "btnDone"), Qt::LeftButton);
            if (m_addPlayers->isVisible())
                m_addPlayers->close();
        });
        AddaPlayer1Click(*m_addPlayers, game());
        QVERIFY(dialog.opened());

        QCOMPARE(error.isEmpty(), ending != Ending::FailedWrite);
        QCOMPARE(game().playArea().pickForPlayEnabled, offered);
        QCOMPARE(menuOffersPick(), offered);
        QCOMPARE(game().state().GameIdle, !duringAGame);
    }

    // Play Online seats this machine's people from the roster as Pick Players does: each name
    // once, in alphabetical order, a computer's name only as the computer.
    void playOnlineOffersTheRosterAsThePickDoes()
    {
        writeFile(QStringLiteral("PlayerNm.Dat"), "dora\r\nAnn\r\nCubby\r\nann\r\nAnn\r\n");
        OnlineWindow* online = m_window->adopt(new OnlineWindow(&m_window->form()));
        PlayOnline1Click(*online, m_window->form());
        QVERIFY(online->isVisible());
        auto* box = find<QComboBox>(online, "cbBring");
        QStringList offered;
        for (int row = 0; row < box->count(); ++row)
            offered << box->itemData(row).toString();
        QCOMPARE(offered, QStringList({"Ann", "ann", "dora", "Cubby", "Rollo", "Maven"}));
    }

    void aRosterThatCannotBeReadIsReportedAndPlayOnlineStaysShut()
    {
        QVERIFY(QDir().mkdir(QStringLiteral("PlayerNm.Dat")));
        OnlineWindow* online = m_window->adopt(new OnlineWindow(&m_window->form()));
        QString error;
        WhenModalOpens box(WhenModalOpens::a<QMessageBox>(), keepTextAndAccept(error));
        PlayOnline1Click(*online, m_window->form());
        QVERIFY(box.opened());
        QVERIFY2(error.contains("PlayerNm.Dat"), qPrintable(error));
        QVERIFY(!online->isVisible());
    }

    void theBoardHidesTheDumpersLeftOnlyForItsFigures_data()
    {
        QTest::addColumn<QByteArray>("history");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("figures on file take the place of the count")
            << QByteArray("03/17/2026|20:15| 180\r\n") << true;
        QTest::newRow("without games on file the count stays") << QByteArray() << false;
    }

    void theBoardHidesTheDumpersLeftOnlyForItsFigures()
    {
        QFETCH(QByteArray, history);
        QFETCH(bool, hidden);
        if (!history.isEmpty())
            writeFile(QStringLiteral("Ann.DAT"), history);
        startGame();
        QVERIFY(mainControl("txtDumpersLeft")->isVisible());

        const BoardSeen seen = displayStatBoard();
        QVERIFY(seen.opened);
        QCOMPARE(seen.text.value("lblPlayer"), QStringLiteral("Ann"));
        if (hidden)
            QVERIFY2(!seen.shown.value("edThisGame"), "a turn is under way");
        QCOMPARE(m_dumpersLeftBehind, !hidden);
        QCOMPARE(m_dumpersLeftRecorded, !hidden);
        QCOMPARE(mainControl("txtDumpersLeft")->isVisible(), !hidden);
        QCOMPARE(game().playArea().dumpersLeftVisible, !hidden);
    }

    void beforeAnyPickTheBoardHasNoPlayer()
    {
        QCOMPARE(game().state().CurrentSeat, 0);
        const BoardSeen seen = displayStatBoard();
        QVERIFY(seen.opened);
        QCOMPARE(seen.text.value("lblPlayer"), QString());
        QCOMPARE(seen.boxes, QStringList{QStringLiteral(
                                 "NoGamesBox: There are no games on file for which to provide "
                                 "statistics. Check back after you complete a game.")});
    }

    void aCompletedCardOpensTheBoardOnTheGameJustRecorded()
    {
        writeFile(QStringLiteral("Ann.DAT"), "03/16/2026|20:15|   0\r\n");
        startGame();
        const QStringList lastCard = {"P1Ones",  "P1Twos",  "P1Threes", "P1Fours", "P1Fives",
                                      "P1Sixes", "P13K",    "P14K",     "P1FH",    "P1Fl",
                                      "P1Str",   "P1Tumbo", "P1Dumper", "P1Dumper"};
        for (const QString& cell : lastCard)
            QTest::mouseClick(m_window->find(cell), Qt::LeftButton);
        m_window->player().played.clear();

        const BoardSeen seen =
            watchStatBoard([this] { QTest::mouseClick(mainControl("P1Dumper"), Qt::LeftButton); });
        QVERIFY(seen.opened);
        const QString grand = m_window->find<QLineEdit>("P1Grand")->text();
        QVERIFY(!grand.isEmpty());
        QCOMPARE(seen.text.value("edThisGame").trimmed(), grand);
        QVERIFY(seen.shown.value("edThisGame"));
        QCOMPARE(seen.text.value("edGmsPld"), QStringLiteral("        2"));
        QCOMPARE(seen.text.value("edHighDt"), QStringLiteral("3/7/2026"));
        QVERIFY2(!m_dumpersLeftBehind, "the figures take its place");
        QCOMPARE(m_window->player().played.mid(m_window->player().played.size() - 2),
                 QStringList({"YFTUYD.wav", "Clap (async)"}));
        QCOMPARE(m_window->find<QPushButton>("btnRollDice")->text(), QStringLiteral("Game Over!"));
        QCOMPARE(mainControl("txtDumpersLeft")->isVisible(), game().playArea().dumpersLeftVisible);
    }

    void scoreHistoryChartsThePlayerInTheCurrentSeat_data()
    {
        QTest::addColumn<bool>("seated");
        QTest::addColumn<QString>("seen"); // the chart's title, or the box shown instead
        QTest::newRow("the player in the current seat")
            << true << QStringLiteral("Score History of Ann");
        QTest::newRow("before any pick, no player") << false << QStringLiteral("NoGamesBox");
    }

    void scoreHistoryChartsThePlayerInTheCurrentSeat()
    {
        QFETCH(bool, seated);
        QFETCH(QString, seen);
        writeFile(QStringLiteral("Ann.DAT"), "03/16/2026|20:15| 180\r\n");
        if (seated)
            startGame();
        auto* chart = m_window->adopt(new ScoreHistoryWindow(&m_window->form()));
        TForm1::Commands commands;
        commands.scoreHistory = [this, chart] { ScoreHistory1Click(*chart, game()); };
        m_window->form().setCommands(commands);

        QString shown;
        WhenModalOpens opened(WhenModalOpens::any(), [&shown](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                shown = box->objectName();
                box->accept();
                return;
            }
            shown = find<QChartView>(modal, QStringLiteral("chartView"))->chart()->title();
            qobject_cast<QDialog*>(modal)->accept();
        });
        m_window->action("ScoreHistory1")->trigger();
        QVERIFY(opened.opened());
        QCOMPARE(shown, seen);
    }
};

QTEST_MAIN(DialogCommandsTest)
#include "DialogCommandsTest.moc"
