// SPDX-License-Identifier: GPL-3.0-or-later
#include "TForm1.h"
#include "ClickableWidgets.h"
#include "Controls.h"
#include "Game.h"
#include "ModalHelpers.h"
#include "TestPictures.h"
#include "Translations.h"
#include "WindowHarness.h"
#include "support/ScriptedDice.h"

#include <QAction>
#include <QColorDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

using namespace tumbo;
using namespace tumbo::test;

class TForm1Test : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WindowHarness> m_window;

    template <typename T = QWidget> T* find(const QString& name) { return m_window->find<T>(name); }
    QLineEdit* cell(const char* name) { return find<QLineEdit>(QString::fromLatin1(name)); }
    QAction* action(const char* name) { return find<QAction>(QString::fromLatin1(name)); }

    void startGame(const std::vector<std::string>& names, const char* firstRoll = "35361 gpggp")
    {
        m_window->dice().queueRoll(firstRoll);
        QVERIFY(m_window->form().seatPlayers(names));
        m_window->game().NewGame();
    }

    // The control Tab moves to, leaving out the inner parts of a control.
    QWidget* tabFrom(const char* name)
    {
        QWidget* from = find(QString::fromLatin1(name));
        QWidget* next = from->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus || from->isAncestorOf(next))
            next = next->nextInFocusChain();
        return next;
    }

private slots:
    void init()
    {
        m_window = std::make_unique<WindowHarness>();
        QVERIFY(m_window->showExposed());
    }

    void cleanup() { m_window.reset(); }

    void controlSitsWhereTheBoardPutsIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("first cell of the board") << "P1Ones" << QRect(111, 78, 32, 17);
        QTest::newRow("three of a kind of seat 1") << "P13K" << QRect(111, 215, 32, 17);
        QTest::newRow("rows step 20 then 19") << "P1Twos" << QRect(111, 98, 32, 17);
        QTest::newRow("grand total of seat 6") << "P6Grand" << QRect(371, 390, 32, 17);
        QTest::newRow("dumper of seat 4") << "P4Dumper" << QRect(267, 332, 32, 17);
        QTest::newRow("marker of seat 3") << "rbP3" << QRect(224, 24, 14, 14);
        QTest::newRow("name of seat 2") << "P2Name" << QRect(156, 39, 46, 17);
        QTest::newRow("average of seat 5") << "P5Avg" << QRect(319, 59, 32, 17);
        QTest::newRow("die 2") << "Image2" << QRect(481, 39, 33, 33);
        QTest::newRow("die 4") << "Image4" << QRect(455, 85, 33, 32);
        QTest::newRow("roll dice") << "btnRollDice" << QRect(455, 130, 85, 27);
        QTest::newRow("double") << "btnDoubler" << QRect(558, 127, 60, 34);
        QTest::newRow("dumpers left") << "txtDumpersLeft" << QRect(447, 173, 98, 21);
        QTest::newRow("current player") << "CurrPl" << QRect(492, 233, 85, 17);
        QTest::newRow("player picture") << "imPlayer" << QRect(450, 252, 167, 165);
        QTest::newRow("title") << "Label1" << QRect(65, 3, 482, 27);
    }

    void controlSitsWhereTheBoardPutsIt()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QCOMPARE(find(name)->geometry(), geometry);
    }

    void windowIsFixedAqua()
    {
        QCOMPARE(m_window->form().windowTitle(), QStringLiteral("Tumbo"));
        QCOMPARE(m_window->form().centralWidget()->size(), QSize(636, 430));
        QCOMPARE(m_window->form().minimumSize(), m_window->form().maximumSize());
        QVERIFY(!(m_window->form().windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(m_window->form().centralWidget()->palette().color(QPalette::Window),
                 QColor(0, 255, 255));
        QCOMPARE(find<QLabel>("lblGrandTot")->text(), QStringLiteral("Grand Total"));
        QCOMPARE(find<QLabel>("lbl3ofaKind")->text(), QStringLiteral("3 of A Kind"));
        QCOMPARE(find<QLabel>("lblCP")->isVisible(), false);
    }

    void cellsCarryHintsAndSpokenNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("total") << "P1Upper"
                               << "You CAN'T go here"
                               << "Seat 1, Upper Total: empty";
        QTest::newRow("full house") << "P2FH"
                                    << "Full House"
                                    << "Seat 2, Full House: empty";
        QTest::newRow("tumbo") << "P6Tumbo"
                               << "TUMBO"
                               << "Seat 6, Tumbo: empty";
        QTest::newRow("ones") << "P3Ones"
                              << "ONES"
                              << "Seat 3, Ones: empty";
    }

    void cellsCarryHintsAndSpokenNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, hint);
        QFETCH(QString, spoken);
        QCOMPARE(find(name)->toolTip(), hint);
        QCOMPARE(find(name)->accessibleName(), spoken);
        QVERIFY(find<QLineEdit>(name)->isReadOnly());
        QCOMPARE(find(QStringLiteral("Image3"))->accessibleName(), QStringLiteral("Die 3"));
    }

    void everyRowReadsAsToday_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("hint");
        QTest::newRow("Ones") << "lblOnes"
                              << "Ones"
                              << "P5Ones"
                              << "ONES";
        QTest::newRow("Twos") << "lblTwos"
                              << "Twos"
                              << "P5Twos"
                              << "TWOS";
        QTest::newRow("Threes") << "lblThrees"
                                << "Threes"
                                << "P5Threes"
                                << "THREES";
        QTest::newRow("Fours") << "lblFours"
                               << "Fours"
                               << "P5Fours"
                               << "FOURS";
        QTest::newRow("Fives") << "lblFives"
                               << "Fives"
                               << "P5Fives"
                               << "FIVES";
        QTest::newRow("Sixes") << "lblSixes"
                               << "Sixes"
                               << "P5Sixes"
                               << "SIXES";
        QTest::newRow("Upper Total") << "lblUpper"
                                     << "Upper Total"
                                     << "P5Upper"
                                     << "You CAN'T go here";
        QTest::newRow("3 of A Kind") << "lbl3ofaKind"
                                     << "3 of A Kind"
                                     << "P53K"
                                     << "Three of a Kind";
        QTest::newRow("4 of A Kind") << "lbl4ofaKind"
                                     << "4 of A Kind"
                                     << "P54K"
                                     << "Four of a Kind";
        QTest::newRow("Full House") << "lblDFullHouse"
                                    << "Full House"
                                    << "P5FH"
                                    << "Full House";
        QTest::newRow("Flush") << "lblFlush"
                               << "Flush"
                               << "P5Fl"
                               << "Flush";
        QTest::newRow("Straight") << "lblStraight"
                                  << "Straight"
                                  << "P5Str"
                                  << "Straight";
        QTest::newRow("Tumbo") << "lblTumbo"
                               << "Tumbo"
                               << "P5Tumbo"
                               << "TUMBO";
        QTest::newRow("Dumper") << "lblDumper"
                                << "Dumper"
                                << "P5Dumper"
                                << "Dumper";
        QTest::newRow("Lower Total") << "lblLower"
                                     << "Lower Total"
                                     << "P5Lower"
                                     << "You CAN'T go here";
        QTest::newRow("Bonus") << "lblBonus"
                               << "Bonus"
                               << "P5Bonus"
                               << "You CAN'T go here";
        QTest::newRow("Grand Total") << "lblGrandTot"
                                     << "Grand Total"
                                     << "P5Grand"
                                     << "You CAN'T go here";
    }

    void everyRowReadsAsToday()
    {
        QFETCH(QString, label);
        QFETCH(QString, caption);
        QFETCH(QString, cell);
        QFETCH(QString, hint);
        QCOMPARE(find<QLabel>(label)->text(), caption);
        QCOMPARE(find(cell)->toolTip(), hint);
        QCOMPARE(find(cell)->accessibleName(), QStringLiteral("Seat 5, %1: empty").arg(caption));
    }

    void menuHasItsCommands_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("new") << "New1"
                             << "&New";
        QTest::newRow("exit") << "Exit1"
                              << "E&xit";
        QTest::newRow("add players") << "AddaPlayer1"
                                     << "&Add to PlayerFile";
        QTest::newRow("pick players") << "PickforPlay1"
                                      << "&Pick for Play";
        QTest::newRow("sound on") << "SoundOn"
                                  << "O&n";
        QTest::newRow("sound off") << "SoundOff"
                                   << "O&ff";
        QTest::newRow("set colours") << "SColor"
                                     << "Set &Colors";
        QTest::newRow("restore colours") << "RColor"
                                         << "&Restore Colors";
        QTest::newRow("stat board") << "DisplayStatBoard"
                                    << "&Display Stat Board";
        QTest::newRow("score history") << "ScoreHistory1"
                                       << "Score &History";
        QTest::newRow("how to play, a command of the bar") << "HowToPlay"
                                                           << "&How to Play";
        QTest::newRow("about, a command of the bar") << "About"
                                                     << "&About";
    }

    void menuHasItsCommands()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QCOMPARE(find<QAction>(name)->text(), caption);
        QVERIFY(action("SoundOn")->isChecked());
        QVERIFY(!action("SoundOff")->isChecked());
        QVERIFY2(!action("New1")->isEnabled(), "no game can start before players are picked");
    }

    // How to Play stands on the bar just before About, a command of its own, and F1 opens it
    // from anywhere on the board, a game under way or not.
    void howToPlayComesBeforeAboutAndOpensOnF1()
    {
        const QList<QAction*> bar = m_window->form().menuBar()->actions();
        const qsizetype about = bar.indexOf(action("About"));
        QVERIFY(about > 0);
        QCOMPARE(bar.at(about - 1), action("HowToPlay"));
        QVERIFY(action("HowToPlay")->menu() == nullptr);
        QCOMPARE(action("HowToPlay")->shortcut(), QKeySequence(Qt::Key_F1));

        int opened = 0;
        TForm1::Commands commands;
        commands.howToPlay = [&opened] { ++opened; };
        m_window->form().setCommands(commands);
        m_window->form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m_window->form()));
        QTest::keyClick(&m_window->form(), Qt::Key_F1);
        QCOMPARE(opened, 1);
        startGame({"Ann"});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(opened, 2);
    }

    void tabOrderRunsDownTheBoard()
    {
        QCOMPARE(tabFrom("btnRollDice"), find("P1Ones"));
        QCOMPARE(tabFrom("P1Grand"), find("P1Name"));
        QCOMPARE(tabFrom("P1Avg"), find("P2Name"));
        QCOMPARE(tabFrom("P2Avg"), find("P2Ones"));
        QCOMPARE(tabFrom("P6Grand"), find("rbP1"));
        QCOMPARE(tabFrom("rbP6"), find("CurrPl"));
        QCOMPARE(tabFrom("txtDumpersLeft"), find("Edit1"));
    }

    void aTurnPicksByClickAndByKeyThenRolls()
    {
        startGame({"Ann"});
        QVERIFY(find("btnRollDice")->isVisible());
        for (int die = 1; die <= 5; ++die)
            QVERIFY(find(QStringLiteral("Image%1").arg(die))->isVisible());
        QCOMPARE(QApplication::focusWidget(), find("Edit1"));

        click(find("Image2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_4);
        QVERIFY(!find("Image2")->isVisible());
        QVERIFY(!find("Image4")->isVisible());
        QVERIFY(find("Image1")->isVisible());

        m_window->player().played.clear();
        ScriptedDice& dice = m_window->dice();
        dice.queueDraw(6), dice.queueDraw(2), dice.queueDraw(5), dice.queueDraw(1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(m_window->player().played,
                 QStringList({"Rolldice.wav (async)", "Rolldice.wav (async)"}));
        QCOMPARE(m_window->game().state().Dice, test::parseDice("36351 gpggp").values);
        QVERIFY(find("Image2")->isVisible());
        QVERIFY(find("Image4")->isVisible());
        QVERIFY(!find<PictureBox>("Image4")->pixmap().isNull());
    }

    void enterAfterTheThirdRollDoesNothing()
    {
        startGame({"Ann"});
        for (int roll = 2; roll <= 3; ++roll) {
            click(find("Image1"));
            QTest::keyClick(find("Edit1"), Qt::Key_Enter);
        }
        auto* rollDice = find<QPushButton>("btnRollDice");
        QCOMPARE(rollDice->text(), QStringLiteral("<-- Board"));
        QVERIFY(!rollDice->isEnabled());

        m_window->player().played.clear();
        QTest::keyClick(find("Edit1"), Qt::Key_3);
        QTest::keyClick(find("Edit1"), Qt::Key_Return);
        QVERIFY(m_window->player().played.isEmpty());
        QVERIFY(find("Image3")->isVisible());

        click(cell("P1Threes"));
        QCOMPARE(rollDice->text(), QStringLiteral("Roll Dice"));

        // Enter rolls from wherever the focus is, but for a push button.
        cell("P1Fours")->setFocus();
        click(find("Image5"));
        QTest::keyClick(cell("P1Fours"), Qt::Key_Return);
        QCOMPARE(m_window->game().state().RollCount, 2);
        QVERIFY(rollDice->isEnabled());
    }

    void aUsedCellRefusesTheClick()
    {
        startGame({"Ann"}, "11123 gpgpg");
        click(cell("P1Ones"));
        QCOMPARE(cell("P1Ones")->text(), QStringLiteral("3"));
        QCOMPARE(cell("P1Grand")->text(), QStringLiteral("3"));
        m_window->player().played.clear();
        click(cell("P1Ones"));
        QCOMPARE(m_window->player().played, QStringList{"doh.wav"});
        QCOMPARE(cell("P1Ones")->text(), QStringLiteral("3"));
    }

    void totalCellsNamesAndMarkersChangeNothing()
    {
        startGame({"Ann"});
        m_window->player().played.clear();
        for (const char* name : {"P1Upper", "P1Grand", "P1Bonus", "P1Name", "P1Avg"})
            click(find(QString::fromLatin1(name)));
        click(find("rbP1"));
        QVERIFY(m_window->player().played.isEmpty());
        QCOMPARE(m_window->game().state().CurrentSeat, 1);
        QCOMPARE(cell("P1Grand")->text(), QString());
    }

    void doubleTogglesPending()
    {
        startGame({"Ann"});
        auto* doubler = find<QPushButton>("btnDoubler");
        QVERIFY(doubler->isVisible());
        QCOMPARE(doubler->text(), QStringLiteral("Double"));
        click(doubler);
        QCOMPARE(doubler->text(), QStringLiteral("Pending"));
        QVERIFY(m_window->game().state().DoublerPending);
        click(doubler);
        QCOMPARE(doubler->text(), QStringLiteral("Double"));
        QVERIFY(!m_window->game().state().DoublerPending);
    }

    void whatTheGameTellsReadsAsToday_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("told"); // the state, or the number of dumpers left
        QTest::addColumn<QString>("text");
        QTest::newRow("a roll") << "btnRollDice" << int(RollDiceState::Ready) << "Roll Dice";
        QTest::newRow("rolls used") << "btnRollDice" << int(RollDiceState::ToBoard) << "<-- Board";
        QTest::newRow("game over") << "btnRollDice" << int(RollDiceState::GameOver) << "Game Over!";
        QTest::newRow("doubler ready") << "btnDoubler" << int(DoublerState::Ready) << "Double";
        QTest::newRow("doubler armed") << "btnDoubler" << int(DoublerState::Pending) << "Pending";
        // The words as the sources write them, before any translation is loaded.
        QTest::newRow("three dumpers") << "txtDumpersLeft" << 3 << "3 dumpers left";
        QTest::newRow("two dumpers") << "txtDumpersLeft" << 2 << "2 dumpers left";
        QTest::newRow("one dumper") << "txtDumpersLeft" << 1 << "1 dumpers left";
    }

    void whatTheGameTellsReadsAsToday()
    {
        QFETCH(QString, control);
        QFETCH(int, told);
        QFETCH(QString, text);
        GameView& view = m_window->form();
        if (control == QLatin1String("btnRollDice"))
            view.setRollDiceState(static_cast<RollDiceState>(told));
        else if (control == QLatin1String("btnDoubler"))
            view.setDoublerState(static_cast<DoublerState>(told));
        else
            view.setDumpersLeft(told);
        QCOMPARE(find(control)->property("text").toString(), text);
    }

    void theDumpersLeftAreCountedInTheLocalesWords_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("none in English") << english << 0 << "0 dumpers left";
        QTest::newRow("one in English") << english << 1 << "1 dumper left";
        QTest::newRow("two in English") << english << 2 << "2 dumpers left";
        QTest::newRow("none in German") << german << 0 << "noch 0 Abwürfe";
        QTest::newRow("one in German") << german << 1 << "noch 1 Abwurf";
        QTest::newRow("two in German") << german << 2 << "noch 2 Abwürfe";
    }

    void theDumpersLeftAreCountedInTheLocalesWords()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, count);
        QFETCH(QString, text);
        const Translations words(locale);
        GameView& view = m_window->form();
        view.setDumpersLeft(count);
        QCOMPARE(find<QLineEdit>("txtDumpersLeft")->text(), text);
    }

    void buttonsReadTheirDesignCaptionsBeforeAnyGame()
    {
        QCOMPARE(find<QPushButton>("btnRollDice")->text(), QStringLiteral("Roll Dice"));
        QCOMPARE(find<QPushButton>("btnDoubler")->text(), QStringLiteral("DOUBLE"));
    }

    void theTurnPassesToTheNextSeat()
    {
        startGame({"Ann", "Bob", "Cy"});
        QVERIFY(find<QRadioButton>("rbP1")->isChecked());
        QVERIFY(find("P3Ones")->isVisible());
        QVERIFY(!find("P4Ones")->isVisible());
        QVERIFY(!find("rbP4")->isVisible());
        QCOMPARE(find<MemoField>("P2Name")->firstLine(), QStringLiteral("Bob"));
        QCOMPARE(find<MemoField>("P2Avg")->firstLine(), QStringLiteral("   0"));

        click(find("btnDoubler"));
        click(cell("P1Dumper"));
        QVERIFY(!find<QRadioButton>("rbP1")->isChecked());
        QVERIFY(find<QRadioButton>("rbP2")->isChecked());
        QVERIFY(!cell("P1Ones")->isEnabled());
        QVERIFY(cell("P2Ones")->isEnabled());
        QVERIFY2(cell("P1Grand")->isEnabled(), "totals are left alone");
        QCOMPARE(find<MemoField>("CurrPl")->firstLine(), QStringLiteral("Bob"));
        QCOMPARE(find<QLineEdit>("txtDumpersLeft")->text(), QStringLiteral("3 dumpers left"));
        QCOMPARE(find<QPushButton>("btnDoubler")->text(), QStringLiteral("Double"));

        // A click on the column of a seat that is not playing does nothing.
        click(cell("P1Ones"));
        QCOMPARE(cell("P1Ones")->text(), QString());

        click(cell("P2Ones"));
        click(cell("P3Ones"));
        QVERIFY(find<QRadioButton>("rbP1")->isChecked());
        QVERIFY2(!find("btnDoubler")->isVisible(), "Ann spent her doubler");
        QCOMPARE(find<QLineEdit>("txtDumpersLeft")->text(), QStringLiteral("2 dumpers left"));
    }

    void colorsAreSetForEveryWindowAndRestored()
    {
        QWidget other;
        m_window->form().windowColors().add(&other, QColor(255, 0, 0));
        WhenModalOpens chooseColour(WhenModalOpens::any(), [](QWidget* modal) {
            auto* dialog = qobject_cast<QColorDialog*>(modal);
            QVERIFY(dialog != nullptr);
            dialog->setCurrentColor(QColor(10, 20, 30));
            dialog->accept();
        });
        action("SColor")->trigger();
        QCOMPARE(m_window->form().centralWidget()->palette().color(QPalette::Window),
                 QColor(10, 20, 30));
        QCOMPARE(other.palette().color(QPalette::Window), QColor(10, 20, 30));

        WhenModalOpens cancel(WhenModalOpens::any(),
                              [](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
        action("SColor")->trigger();
        QCOMPARE(other.palette().color(QPalette::Window), QColor(10, 20, 30));

        action("RColor")->trigger();
        QCOMPARE(m_window->form().centralWidget()->palette().color(QPalette::Window),
                 QColor(0, 255, 255));
        QCOMPARE(other.palette().color(QPalette::Window), QColor(255, 0, 0));
    }

    void soundOffSilencesEverything()
    {
        action("SoundOff")->trigger();
        QVERIFY(!action("SoundOn")->isChecked());
        QVERIFY(action("SoundOff")->isChecked());
        startGame({"Ann"}, "44444 gpgpg");
        click(cell("P14K"));
        click(cell("P14K"));
        QVERIFY(m_window->player().played.isEmpty());
        QCOMPARE(cell("P1Tumbo")->text(), QStringLiteral("100"));

        action("SoundOn")->trigger();
        click(cell("P14K"));
        QCOMPARE(m_window->player().played, QStringList{"doh.wav"});
    }

    void playerPictureIsShownWhenThereIsOne()
    {
        QImage face(20, 20, QImage::Format_RGB32);
        face.fill(Qt::red);
        QVERIFY(face.save(QStringLiteral("Ann.jpg"), "JPG"));
        startGame({"Ann", "Bob"});
        QVERIFY(find("imPlayer")->isVisible());
        QVERIFY(!find<PictureBox>("imPlayer")->pixmap().isNull());
        QCOMPARE(m_window->form().shownPictureName(), QStringLiteral("Ann"));

        click(cell("P1Dumper"));
        QVERIFY2(!find("imPlayer")->isVisible(), "Bob has no picture");
        QCOMPARE(m_window->form().shownPictureName(), QStringLiteral("Ann"));
        QFile::remove(QStringLiteral("Ann.jpg"));
        click(cell("P2Dumper"));
        QVERIFY2(find("imPlayer")->isVisible(), "Ann's picture is still loaded");
    }

    void aBrokenPictureIsReportedAndPlayGoesOn()
    {
        QFile broken(QStringLiteral("Cy.jpg"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("this is no picture");
        broken.close();
        QString reported;
        WhenModalOpens box(WhenModalOpens::any(), keepTextAndAccept(reported));
        startGame({"Cy"});
        QVERIFY2(reported.contains(QStringLiteral("Not a JPEG file")), qPrintable(reported));
        QVERIFY(!find("imPlayer")->isVisible());
        QVERIFY(find("btnRollDice")->isEnabled());
        QVERIFY(!m_window->game().state().GameIdle);
    }

    void aBrokenPictureIsReportedOnceInTheRun()
    {
        QFile broken(QStringLiteral("Ann.jpg"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("this is no picture");
        broken.close();
        QImage face(20, 20, QImage::Format_RGB32);
        face.fill(Qt::red);
        QVERIFY(face.save(QStringLiteral("Bob.jpg"), "JPG"));
        // Answers every box, however many come.
        QStringList reported;
        QTimer answerer;
        connect(&answerer, &QTimer::timeout, [&reported] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                reported << box->text();
                box->accept();
            }
        });
        answerer.start(10);

        startGame({"Ann", "Bob"});
        for (const char* row : {"Dumper", "Ones"}) {
            click(cell(qPrintable(QStringLiteral("P1") + QLatin1String(row))));
            QVERIFY2(find("imPlayer")->isVisible(), "Bob's picture");
            click(cell(qPrintable(QStringLiteral("P2") + QLatin1String(row))));
            QVERIFY2(!find("imPlayer")->isVisible(), "Ann's broken picture stays hidden");
        }
        // A new game is the same run.
        startGame({"Ann", "Bob"});
        QVERIFY(!find("imPlayer")->isVisible());
        QCOMPARE(reported.size(), 1);
        QVERIFY2(reported.first().contains(QStringLiteral("Ann.jpg: Not a JPEG file")),
                 qPrintable(reported.first()));
    }

    void onlyAPictureFileIsReadAsAPicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("shown");
        QTest::newRow("a pipe does not hold the game up") << "Ann"
                                                          << "fifo" << false;
        QTest::newRow("a link to an endless device is not read") << "Ann"
                                                                 << "zero" << false;
        QTest::newRow("a folder is no picture") << "Ann"
                                                << "folder" << false;
        QTest::newRow("a name Qt would take for a resource shows its picture") << ":Ann"
                                                                               << "jpeg" << true;
    }

    void onlyAPictureFileIsReadAsAPicture()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, shown);
        const QString file = QStringLiteral("./") + name + QStringLiteral(".jpg");
        if (kind == "jpeg") {
            QImage face(20, 20, QImage::Format_RGB32);
            face.fill(Qt::red);
            QVERIFY(face.save(file, "JPG"));
        } else {
            QVERIFY(putNonPicture(kind, file));
        }
        QString reported;
        WhenModalOpens box(WhenModalOpens::any(), keepTextAndAccept(reported));
        startGame({name.toStdString()});
        QCOMPARE(find("imPlayer")->isVisible(), shown);
        QCOMPARE(find<PictureBox>("imPlayer")->pixmap().isNull(), !shown);
        QVERIFY2(!box.opened(), qPrintable(reported));
        QVERIFY(!m_window->game().state().GameIdle);
    }

    void aHistoryTheGameCannotReadIsReportedInItsWords()
    {
        QVERIFY(QDir().mkdir(QStringLiteral("Ann.DAT")));
        QString title;
        QString reported;
        WhenModalOpens box(WhenModalOpens::a<QMessageBox>(), [&](QWidget* modal) {
            title = modal->windowTitle();
            keepTextAndAccept(reported)(modal);
        });
        QVERIFY(!m_window->form().seatPlayers({"Ann"}));
        QVERIFY(box.opened());
        QCOMPARE(title, QStringLiteral("Tumbo, A Dice Game of Skill and Luck"));
        QCOMPARE(reported, QStringLiteral("Cannot read \"Ann.DAT\": Is a directory"));
    }

    // Bob's history refuses the record: Ann's, written a moment before, comes off again, and the
    // box says so.
    void aStoppedAbandonSaysTheGameGoesOn()
    {
        startGame({"Ann", "Bob"});
        m_window->dice().queueRoll("12345 gpgpg");
        click(cell("P1Ones"));
        QVERIFY(QFile::link(QStringLiteral("elsewhere.txt"), QStringLiteral("Bob.DAT")));
        WhenModalOpens yes(
            [](QWidget* modal) { return modal->objectName() == QStringLiteral("ConfirmBox"); },
            [](QWidget* modal) {
                qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click();
            });
        QString reported;
        WhenModalOpens error(
            [](QWidget* modal) { return modal->objectName() == QStringLiteral("ErrorBox"); },
            keepTextAndAccept(reported));
        action("New1")->trigger();
        QVERIFY(yes.opened() && error.opened());
        QCOMPARE(reported, QStringLiteral("Cannot write to \"Bob.DAT\": it is a symbolic link, "
                                          "and the game writes no file through a link\n\nThe "
                                          "game goes on. The scores written for it a moment ago "
                                          "were taken back: each player's game goes on file when "
                                          "it ends."));
        QCOMPARE(QFileInfo(QStringLiteral("Ann.DAT")).size(), 0);
        QCOMPARE(cell("P1Ones")->text(), QStringLiteral("1"));
        QCOMPARE(m_window->game().state().CurrentSeat, 2);
    }

    // Ann's history refuses her record when her column completes. A hold left on the board, as
    // a computer's turn leaves one, does not keep the person from trying again.
    void aWaitingRecordIsSaidOnTheBoardAndNeverHeld()
    {
        startGame({"Ann"});
        const char* const rows[] = {"Ones",  "Twos",  "Threes", "Fours",  "Fives",
                                    "Sixes", "3K",    "4K",     "FH",     "Fl",
                                    "Str",   "Tumbo", "Dumper", "Dumper", "Dumper"};
        QStringList errors;
        QTimer errorCloser;
        connect(&errorCloser, &QTimer::timeout, [&errors] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box != nullptr && box->objectName() == QStringLiteral("ErrorBox")) {
                errors << box->text();
                box->accept();
            }
        });
        errorCloser.start(10);
        for (std::size_t turn = 0; turn < std::size(rows); ++turn) {
            if (turn + 1 == std::size(rows))
                QCOMPARE(::mkfifo("Ann.DAT", 0600), 0);
            m_window->dice().queueRoll("12345 gpgpg");
            click(find(QStringLiteral("P1%1").arg(QLatin1String(rows[turn]))));
        }
        QTRY_COMPARE(errors.size(), 1);
        auto* waiting = find<QLabel>("lblWaiting");
        QTRY_VERIFY(waiting->isVisible());
        QCOMPARE(waiting->text(), QStringLiteral("Ann's game waits to go on file: Cannot open "
                                                 "\"Ann.DAT\": No such device or address\n"
                                                 "Roll Dice tries again."));
        QVERIFY(waiting->heightForWidth(waiting->width()) <= waiting->height());

        m_window->form().setBoardHeld(true);
        QVERIFY(!m_window->form().boardHeld());
        click(find("btnRollDice"));
        QTRY_COMPARE(errors.size(), 2);
        QVERIFY(waiting->isVisible());

        QVERIFY(QFile::remove(QStringLiteral("Ann.DAT")));
        QTest::keyClick(&m_window->form(), Qt::Key_Return);
        QTRY_VERIFY(!waiting->isVisible());
        QCOMPARE(errors.size(), 2);
        QVERIFY(QFileInfo(QStringLiteral("Ann.DAT")).size() > 0);
        QCOMPARE(find<QPushButton>("btnRollDice")->text(), QStringLiteral("Game Over!"));
    }

    void closingARunningGameAsks()
    {
        startGame({"Ann"});
        WhenModalOpens keepPlaying(WhenModalOpens::any(), [](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QCOMPARE(box->windowTitle(), QStringLiteral("Confirm"));
            QCOMPARE(box->text(),
                     QStringLiteral("You can quit the game now, but your CURRENT scores will "
                                    "count against your statistics! Do you STILL wish to end "
                                    "the game now? "));
            box->button(QMessageBox::No)->click();
        });
        action("Exit1")->trigger();
        QVERIFY(m_window->form().isVisible());
        QVERIFY(!QFile::exists(QStringLiteral("Ann.DAT")));

        m_window->player().played.clear();
        WhenModalOpens abandon(WhenModalOpens::any(), [](QWidget* modal) {
            qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click();
        });
        action("Exit1")->trigger();
        QVERIFY(!m_window->form().isVisible());
        QVERIFY(QFile::exists(QStringLiteral("Ann.DAT")));
        QCOMPARE(m_window->player().played, QStringList{"ByeTune"});
    }
};

QTEST_MAIN(TForm1Test)
#include "TForm1Test.moc"
