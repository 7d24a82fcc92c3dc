// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardFixture.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace tumbo;
using namespace tumbo::test;

// What a screen reader hears of the board: every control that shows a value says it, and each
// roll, entry and hand-over is announced.
class BoardSpeechTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<BoardFixture> m_board;

    QString spoken(const QString& control)
    {
        return BoardFixture::spokenName(m_board->find(control));
    }

private slots:
    void init()
    {
        m_board = std::make_unique<BoardFixture>();
        QVERIFY(m_board->showExposed());
    }
    void cleanup() { m_board.reset(); }

    void beforeAnyGameTheControlsSayTheyAreEmpty_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("name header") << "P1Name"
                                     << "Seat 1 name: empty";
        QTest::newRow("average header") << "P6Avg"
                                        << "Seat 6 average: empty";
        QTest::newRow("cell") << "P2FH"
                              << "Seat 2, Full House: empty";
        QTest::newRow("die") << "Image3"
                             << "Die 3";
        QTest::newRow("double") << "btnDoubler"
                                << "Double: off";
    }

    void beforeAnyGameTheControlsSayTheyAreEmpty()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QCOMPARE(spoken(control), name);
    }

    void everyControlThatShowsAValueSaysIt_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("a name header") << "P1Name"
                                       << "Seat 1 name: Ann";
        QTest::newRow("a long name in full, where its header shows six letters")
            << "P2Name"
            << "Seat 2 name: Bartholome";
        QTest::newRow("an average, without its padding") << "P2Avg"
                                                         << "Seat 2 average: 0";
        QTest::newRow("the current player") << "CurrPl"
                                            << "Current player: Bartholome";
        QTest::newRow("a die") << "Image1"
                               << "Die 1: six, green";
        QTest::newRow("a die of the other colour") << "Image5"
                                                   << "Die 5: two, pink";
        QTest::newRow("a die picked to roll again") << "Image3"
                                                    << "Die 3: four, green, to be rolled again";
        QTest::newRow("an entry") << "P1Threes"
                                  << "Seat 1, Threes: 6";
        QTest::newRow("a total") << "P1Grand"
                                 << "Seat 1, Grand Total: 6";
        QTest::newRow("a free cell") << "P2Threes"
                                     << "Seat 2, Threes: empty";
        QTest::newRow("the dumpers left") << "txtDumpersLeft"
                                          << "Dumpers left: 3";
        QTest::newRow("double, armed") << "btnDoubler"
                                       << "Double: pending, the next entry counts twice";
        QTest::newRow("roll dice") << "btnRollDice"
                                   << "Roll Dice";
    }

    void everyControlThatShowsAValueSaysIt()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        m_board->startGame({"Ann", "Bartholome"}, "33411 gpgpp");
        m_board->enter(1, "Threes", "61422 gpgpp");
        click(m_board->find("btnDoubler"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_3);
        QCOMPARE(spoken(control), name);
    }

    void aCellsTextIsReadAsItsValueAlone()
    {
        m_board->startGame({"Ann"}, "33411 gpgpp");
        m_board->enter(1, "Threes");
        QCOMPARE(BoardFixture::spokenText(m_board->cell(1, "Threes")), QStringLiteral("6"));
        QCOMPARE(BoardFixture::spokenText(m_board->cell(1, "Fours")), QString());
    }

    void theThirdRollSaysTheBoardIsNext()
    {
        m_board->startGame({"Ann"});
        for (int roll = 2; roll <= 3; ++roll) {
            click(m_board->find("Image1"));
            QCoreApplication::processEvents();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents();
        }
        QCOMPARE(spoken("btnRollDice"),
                 QStringLiteral("Roll Dice: no rolls left, enter the dice on the board"));
        QCOMPARE(m_board->find<QPushButton>("btnRollDice")->text(), QStringLiteral("<-- Board"));
        QTRY_VERIFY(m_board->announced().startsWith(QStringLiteral("Roll 3 of 3: ")));
        QVERIFY(m_board->announced().endsWith(QStringLiteral("No rolls left.")));
    }

    void eachRollEntryAndHandOverIsAnnounced()
    {
        m_board->startGame({"Ann", "Bob"}, "33411 gpgpp");
        QTRY_COMPARE(m_board->announced(),
                     QStringLiteral("Ann to play. Dumpers left: 3. Roll 1 of 3: three green, three "
                                    "pink, four green, one pink, one pink."));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_4);
        QTRY_COMPARE(m_board->announced(), QStringLiteral("Die 4 will be rolled again."));

        m_board->window().dice().queueRoll("33333 ggggg", 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(m_board->announced(),
                     QStringLiteral("Roll 2 of 3: three green, three pink, four green, three "
                                    "green, one pink."));

        m_board->enter(1, "Threes", "12345 gpgpg");
        QTRY_COMPARE(
            m_board->announced(),
            QStringLiteral("Ann, Threes: 9. Grand Total: 9. Bob to play. Dumpers left: 3. "
                           "Roll 1 of 3: one green, two pink, three green, four pink, five "
                           "green."));

        click(m_board->find("btnDoubler"));
        m_board->enter(2, "Dumper");
        QTRY_VERIFY(m_board->announced().startsWith(
            QStringLiteral("Bob, Dumper: 30. Grand Total: 30. Ann to play.")));

        // A refused entry says why nothing happened.
        m_board->enter(1, "Threes");
        QTRY_COMPARE(m_board->announced(), QStringLiteral("Threes is already used."));
    }

    // A move handed to the game, as the computer players hand theirs, is said as a click is.
    void aMoveTakenByTheGameItselfIsAnnouncedAsAClickIs()
    {
        m_board->startGame({"Ann", "Bob"}, "33411 gpgpp");
        Game& game = m_board->window().game();
        m_board->window().dice().queueRoll("12345 gpgpg");
        game.take(Move::enter(BoardRow::Threes));
        QTRY_COMPARE(
            m_board->announced(),
            QStringLiteral("Ann, Threes: 6. Grand Total: 6. Bob to play. Dumpers left: 3. "
                           "Roll 1 of 3: one green, two pink, three green, four pink, five "
                           "green."));
        game.take(Move::enter(BoardRow::Dumper));
        QTRY_VERIFY(m_board->announced().startsWith(QStringLiteral("Bob, Dumper: 15.")));
        game.take(Move::enter(BoardRow::Threes));
        QTRY_COMPARE(m_board->announced(), QStringLiteral("Threes is already used."));
    }

    // Picking a die that is already picked changes nothing, but the player hears it again.
    void theSameNewsTwiceIsAnnouncedTwice()
    {
        m_board->startGame({"Ann"});
        QCoreApplication::processEvents();
        QStringList heard;
        connect(m_board->find<QStatusBar>(QStringLiteral("Announcements")),
                &QStatusBar::messageChanged, [&heard](const QString& message) {
                    if (!message.isEmpty())
                        heard << message;
                });
        for (int press = 0; press < 2; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
            QCoreApplication::processEvents();
        }
        QCOMPARE(heard, QStringList(2, QStringLiteral("Die 2 will be rolled again.")));
    }
};

QTEST_MAIN(BoardSpeechTest)
#include "BoardSpeechTest.moc"
