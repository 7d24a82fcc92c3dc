// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardFixture.h"
#include "ModalHelpers.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace tumbo;
using namespace tumbo::test;

// The board played from the keyboard alone, and entries only by a whole press.
class BoardKeyboardTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<BoardFixture> m_board;

    static QWidget* focus() { return QApplication::focusWidget(); }
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(focus(), key, modifiers);
    }
    static void press(const QString& keys)
    {
        for (const QString& key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            press(keyNamed(key));
    }
    static Qt::Key keyNamed(const QString& name)
    {
        static const QHash<QString, Qt::Key> keys{
            {"Up", Qt::Key_Up},       {"Down", Qt::Key_Down},    {"Left", Qt::Key_Left},
            {"Right", Qt::Key_Right}, {"Home", Qt::Key_Home},    {"End", Qt::Key_End},
            {"Space", Qt::Key_Space}, {"Enter", Qt::Key_Return}, {"D", Qt::Key_D},
            {"Tab", Qt::Key_Tab}};
        if (!keys.contains(name))
            qFatal("no key named %s", qPrintable(name));
        return keys.value(name);
    }
    QString focusName() { return focus() != nullptr ? focus()->objectName() : QString(); }

private slots:
    void init()
    {
        m_board = std::make_unique<BoardFixture>();
        QVERIFY(m_board->showExposed());
    }
    void cleanup() { m_board.reset(); }

    void aWholeTurnWithoutTheMouse()
    {
        m_board->startGame({"Ann", "Bob"});
        QCOMPARE(focusName(), QStringLiteral("Edit1"));

        // Pick die 2 and roll it again.
        press(Qt::Key_2);
        QVERIFY(!m_board->find("Image2")->isVisible());
        m_board->window().dice().queueDraw(3), m_board->window().dice().queueDraw(1);
        press(Qt::Key_Return);
        QCOMPARE(m_board->state().RollCount, 2);
        QCOMPARE(m_board->state().Dice[2], 3);

        // The first arrow shows the cursor on the first free cell; the others move it.
        press("Down");
        QCOMPARE(focusName(), QStringLiteral("P1Ones"));
        press("Down Down");
        QCOMPARE(focusName(), QStringLiteral("P1Threes"));
        press("End");
        QCOMPARE(focusName(), QStringLiteral("P1Dumper"));
        press("Up");
        QCOMPARE(focusName(), QStringLiteral("P1Tumbo"));
        press("Home Right Right");
        QCOMPARE(focusName(), QStringLiteral("P1Threes"));

        press("D");
        QVERIFY(m_board->state().DoublerPending);
        QCOMPARE(m_board->find<QPushButton>("btnDoubler")->text(), QStringLiteral("Pending"));
        m_board->window().dice().queueRoll("22266 ppppp");
        press("Space");
        QCOMPARE(m_board->cell(1, "Threes")->text(), QStringLiteral("18"));
        QVERIFY(m_board->state().DoublerUsed[1]);

        // Bob's turn: the cursor comes back where it was, on his column.
        QCOMPARE(m_board->state().CurrentSeat, 2);
        QCOMPARE(focusName(), QStringLiteral("Edit1"));
        press("Left");
        QCOMPARE(focusName(), QStringLiteral("P2Threes"));
        press("Space");
        QCOMPARE(m_board->cell(2, "Threes")->text(), QStringLiteral("0"));

        // Back to Ann, whose Threes is used: the cursor starts on her first free cell.
        press("Down");
        QCOMPARE(focusName(), QStringLiteral("P1Ones"));
    }

    void theCursorVisitsOnlyTheCellsTheSeatMayEnter_data()
    {
        QTest::addColumn<QStringList>("entered"); // rows entered before, a turn each
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("cursor");
        QTest::newRow("the first free cell") << QStringList{"Ones", "Twos"} << "Down"
                                             << "P1Threes";
        QTest::newRow("used cells are passed over")
            << QStringList{"Twos", "Threes", "3K"} << "Home Down Down Down Down"
            << "P14K";
        QTest::newRow("no further than the last") << QStringList{} << "End Down Right"
                                                  << "P1Dumper";
        QTest::newRow("no further than the first") << QStringList{} << "Down Up Left Home Up"
                                                   << "P1Ones";
        QTest::newRow("the dumper while dumpers are left")
            << QStringList{"Dumper", "Dumper"} << "End"
            << "P1Dumper";
        QTest::newRow("no dumper once all three are spent")
            << QStringList{"Dumper", "Dumper", "Dumper"} << "End"
            << "P1Tumbo";
        QTest::newRow("the totals are never visited")
            << QStringList{"Ones", "Twos", "Threes", "Fours", "Fives"} << "Down Down"
            << "P13K";
    }

    void theCursorVisitsOnlyTheCellsTheSeatMayEnter()
    {
        QFETCH(QStringList, entered);
        QFETCH(QString, keys);
        QFETCH(QString, cursor);
        m_board->startGame({"Ann"});
        for (const QString& row : entered)
            m_board->enter(1, qPrintable(row));
        press(keys);
        QCOMPARE(focusName(), cursor);
    }

    void theArrowsLeaveTheFocusAloneWhileNoTurnIsUnderWay()
    {
        m_board->find("Edit1")->setFocus();
        press("Down");
        QCOMPARE(focusName(), QStringLiteral("Edit1"));

        // The markers keep their own arrows.
        m_board->startGame({"Ann", "Bob"});
        m_board->find("rbP1")->setFocus();
        press("Down");
        QVERIFY(!focusName().startsWith(QLatin1String("P1")));
        QVERIFY(m_board->cell(1, "Ones")->text().isEmpty());
    }

    void spaceEntersOncePerPressAndNotOnANeighbour()
    {
        m_board->startGame({"Ann", "Bob"});
        press("Down");
        QWidget* ones = m_board->cell(1, "Ones");
        // A held Space repeats its press; only letting go enters, once.
        QTest::keyPress(ones, Qt::Key_Space);
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                         true);
        QApplication::sendEvent(ones, &repeat);
        QCOMPARE(m_board->cell(1, "Ones")->text(), QString());
        QTest::keyRelease(ones, Qt::Key_Space);
        QCOMPARE(m_board->cell(1, "Ones")->text(), QStringLiteral("1"));
        QCOMPARE(m_board->state().CurrentSeat, 2);

        // A press begun on one cell does not enter on the cell the focus moves to.
        press("Down");
        QTest::keyPress(focus(), Qt::Key_Space);
        press("Down");
        QTest::keyRelease(focus(), Qt::Key_Space);
        QCOMPARE(m_board->cell(2, "Ones")->text(), QString());
        QCOMPARE(m_board->cell(2, "Twos")->text(), QString());
        QCOMPARE(m_board->state().CurrentSeat, 2);
    }

    void anEntryNeedsTheButtonReleasedOverItsCell_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("releasedAt"); // in the cell's own coordinates
        QTest::addColumn<bool>("pressedFirst");
        QTest::addColumn<QString>("text");
        QTest::newRow("released over the cell")
            << int(Qt::LeftButton) << QPoint(16, 8) << true << "1";
        QTest::newRow("released at its edge")
            << int(Qt::LeftButton) << QPoint(31, 16) << true << "1";
        QTest::newRow("moved off and released over the cell below")
            << int(Qt::LeftButton) << QPoint(16, 28) << true << "";
        QTest::newRow("moved off and released beside it")
            << int(Qt::LeftButton) << QPoint(-10, 8) << true << "";
        QTest::newRow("a release without its press")
            << int(Qt::LeftButton) << QPoint(16, 8) << false << "";
        QTest::newRow("the right button") << int(Qt::RightButton) << QPoint(16, 8) << true << "";
    }

    void anEntryNeedsTheButtonReleasedOverItsCell()
    {
        QFETCH(int, button);
        QFETCH(QPoint, releasedAt);
        QFETCH(bool, pressedFirst);
        QFETCH(QString, text);
        m_board->startGame({"Ann", "Bob"});
        QLineEdit* ones = m_board->cell(1, "Ones");
        m_board->window().player().played.clear();
        const auto mouseButton = static_cast<Qt::MouseButton>(button);
        if (pressedFirst) {
            QTest::mousePress(ones, mouseButton, Qt::NoModifier, QPoint(16, 8));
            QCOMPARE(ones->text(), QString());
            QTest::mouseMove(ones, releasedAt);
        }
        // The cell that took the press gets its release wherever the pointer is.
        QTest::mouseRelease(ones, mouseButton, Qt::NoModifier, releasedAt);
        QCOMPARE(ones->text(), text);
        QCOMPARE(m_board->cell(1, "Twos")->text(), QString());
        QCOMPARE(m_board->state().CurrentSeat, text.isEmpty() ? 1 : 2);
        if (text.isEmpty())
            QVERIFY(m_board->window().player().played.isEmpty());
    }

    void theAbandonQuestionAnswersNoUnlessYesIsChosen_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("ended");
        QTest::newRow("a stray Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
        QTest::newRow("Space on the button with the focus")
            << int(Qt::Key_Space) << int(Qt::NoModifier) << false;
        QTest::newRow("Yes by its letter") << int(Qt::Key_Y) << int(Qt::AltModifier) << true;
    }

    void theAbandonQuestionAnswersNoUnlessYesIsChosen()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, ended);
        m_board->startGame({"Ann"});
        bool noIsTheDefault = false;
        WhenModalOpens answer(WhenModalOpens::a<QMessageBox>(), [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            noIsTheDefault = box->defaultButton() == box->button(QMessageBox::No);
            // A letter with Alt answers only the active window, and the box becomes active a
            // moment after it shows: on a loaded machine later than any fixed wait. Every key
            // of the table closes the box, so one that found it not yet active is sent again.
            QPointer<QWidget> shown = modal;
            QWidget* target = modal->focusWidget() != nullptr ? modal->focusWidget() : modal;
            const QDeadlineTimer deadline(60'000);
            while (shown != nullptr && shown->isVisible() && !deadline.hasExpired()) {
                shown->activateWindow();
                (void)QTest::qWaitForWindowActive(shown, 1000);
                QTest::keyClick(target, static_cast<Qt::Key>(key),
                                static_cast<Qt::KeyboardModifiers>(modifiers));
                // A button pressed by its letter clicks a moment later, on a timer.
                (void)QTest::qWaitFor([&] { return shown == nullptr || !shown->isVisible(); },
                                      1000);
            }
        });
        m_board->window().action(QStringLiteral("New1"))->trigger();
        QVERIFY(answer.opened());
        QVERIFY(noIsTheDefault);
        QCOMPARE(QFile::exists(QStringLiteral("Ann.DAT")), ended);
    }
};

QTEST_MAIN(BoardKeyboardTest)
#include "BoardKeyboardTest.moc"
