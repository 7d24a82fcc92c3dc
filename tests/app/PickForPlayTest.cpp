// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClickableWidgets.h"
#include "Controls.h"
#include "DialogCommands.h"
#include "MissingPicturesAdvice.h"
#include "ModalHelpers.h"
#include "RosterFiles.h"
#include "TForm2.h"
#include "TestPictures.h"
#include "WindowHarness.h"
#include "support/OrdinaryUser.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace tumbo;
using namespace tumbo::test;

namespace {

// Drives the pick dialog from the roster file through its six combo boxes to the seats and the
// game that follows. Most tests write a roster and pictures, hand pickForPlay() a function that
// acts as the user while the dialog is up, and then compare the seats, the message shown
// afterwards and whether a game runs. Since the command blocks while a dialog is open, its
// watchers are armed first. Tests where an error comes before or between picks arm their own
// watchers and call the command directly.
const QString Roster = QStringLiteral("PlayerNm.Dat");
// Compared character by character, including the space before the line break.
const QString PickMessage =
    QStringLiteral("To play the game, pick some players: \nPlayers|Pick for Play");

// Six box choices, "" for a box left showing no name.
using Choices = QStringList;

// What every box offers after the roster's names.
const QStringList Computers = {QString::fromUtf8("\u2699 Cubby (beginner)"),
                               QString::fromUtf8("\u2699 Rollo (good)"),
                               QString::fromUtf8("\u2699 Maven (best)")};

} // namespace

// The dialog object lives as long as one test row. Choices it keeps can therefore carry over
// between two picks within a test, which several tests use, but not into the next test.
class PickForPlayTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WindowHarness> m_window;
    // Built with the main form as parent, and null by itself once the form has deleted it.
    QPointer<TForm2> m_pick;
    QString m_message; // the text of the box that followed the pick, if any

    // Boxes count from 1 to 6, as their object names do, while the lists of choices count from 0;
    // hence the n - 1 where the two meet.
    QComboBox* box(TForm2* pick, int n)
    {
        return find<QComboBox>(pick, QStringLiteral("ComboBox%1").arg(n));
    }
    // Reads the list from top to bottom, so comparing the result checks the order as well as the
    // names.
    static QStringList entries(QComboBox* combo)
    {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }
    // An empty name clears the box through index -1. A name the box does not offer also gives -1
    // from findText, and the comparison then fails, so a misspelt choice cannot pass for an empty
    // box.
    static void choose(QComboBox* combo, const QString& name)
    {
        combo->setCurrentIndex(name.isEmpty() ? -1 : combo->findText(name, Qt::MatchExactly));
        QCOMPARE(combo->currentText(), name);
    }
    // The okay button has the object name btnExit.
    static void pressOkay(TForm2* pick)
    {
        QTest::mouseClick(find(pick, QStringLiteral("btnExit")), Qt::LeftButton);
    }

    // Runs Players, Pick for Play; `inDialog` plays the user's part while the pick is up,
    // and any box shown after the pick is answered and its text kept in m_message.
    void pickForPlay(const std::function<void(TForm2*)>& inDialog)
    {
        // Some tests pick twice; without this, the text from the first pick could be taken for
        // that of the second.
        m_message.clear();
        // Set once the dialog has been up, so that the second watcher can tell a box that follows
        // the pick from one that comes before it.
        bool shown = false;
        WhenModalOpens dialog(WhenModalOpens::a<TForm2>(), [&](QWidget* modal) {
            shown = true;
            inDialog(qobject_cast<TForm2*>(modal));
            // A failed check inside inDialog returns early and leaves the dialog open. Closing it
            // here lets the command return, so the test reports its failure instead of hanging.
            if (modal->isVisible())
                modal->close();
        });
        WhenModalOpens after(WhenModalOpens::a<QMessageBox>(), [this, &shown](QWidget* modal) {
            // A box that comes before any pick is neither read nor answered here. Tests that
            // expect one arm their own watcher.
            if (!shown)
                return;
            m_message = qobject_cast<QMessageBox*>(modal)->text();
            qobject_cast<QMessageBox*>(modal)->accept();
        });
        PickforPlay1Click(*m_pick, m_window->form(), m_window->game());
    }

    // The box that lists these players' pictures as missing; none for no players.
    static QString missingPicturesText(const QStringList& missing)
    {
        // The empty string equals the cleared m_message, so one comparison covers the case of no
        // box at all.
        if (missing.isEmpty())
            return {};
        // For Dee, Ann and Bob this gives the heading, three lines with one name each, and then
        // the advice. The advice comes from the program's own function, so its wording is not
        // fixed here.
        return (QStringList{"The following pictures could not be located:"} + missing +
                missingPicturesAdvice())
            .join(QLatin1Char('\n'));
    }

    QStringList seatedNames()
    {
        QStringList names;
        // PlayerName is read from index 1 up to SeatCount. With no seats the loop does not run and
        // the list is empty.
        for (int seat = 1; seat <= m_window->game().state().SeatCount; ++seat)
            names << QString::fromStdString(m_window->game().state().PlayerName[seat]);
        return names;
    }

private slots:
    // Runs before each data row too, so a row starts with no seats and with nothing chosen in the
    // dialog.
    void init()
    {
        m_window = std::make_unique<WindowHarness>();
        QVERIFY(m_window->showExposed());
        m_pick = m_window->adopt(new TForm2(&m_window->form()));
    }
    void cleanup() { m_window.reset(); }

    void chosenBoxesBecomeSeatsInBoxOrder_data()
    {
        QTest::addColumn<Choices>("choices");
        QTest::addColumn<QStringList>("seats");
        QTest::addColumn<QString>("firstHeader");
        // The six strings belong to boxes 1 to 6 in turn. Bob in box 2 and Ann in box 5 close up
        // to seats 1 and 2; empty boxes leave no gap.
        QTest::newRow("boxes 2 and 5 become seats 1 and 2")
            << Choices{"", "Bob", "", "", "Ann", ""} << QStringList{"Bob", "Ann"} << "Bob";
        QTest::newRow("the same name in two boxes gives two seats")
            << Choices{"Ann", "Ann", "", "", "", ""} << QStringList{"Ann", "Ann"} << "Ann";
        QTest::newRow("every box gives six seats")
            << Choices{"Cy", "Bob", "Ann", "Dee", "Eve", "Fay"}
            << QStringList{"Cy", "Bob", "Ann", "Dee", "Eve", "Fay"} << "Cy";
        // The roster line Bartholomew has 11 letters. The box offers its first 10, Bartholome,
        // which is also the name seated, and the column header cuts that to Bartho.
        QTest::newRow("a 10-character name sits whole, its header shows 6")
            << Choices{"", "", "", "", "", "Bartholome"} << QStringList{"Bartholome"} << "Bartho";
    }

    void chosenBoxesBecomeSeatsInBoxOrder()
    {
        QFETCH(Choices, choices);
        QFETCH(QStringList, seats);
        QFETCH(QString, firstHeader);
        writeFile(Roster, "Ann\r\nBob\r\nCy\r\nDee\r\nEve\r\nFay\r\nBartholomew\r\n");
        // With a picture for each name the missing-pictures box has no cause to appear, so
        // m_message must stay empty. The long name's picture goes by the cut name, Bartholome.
        for (const char* name : {"Ann", "Bob", "Cy", "Dee", "Eve", "Fay", "Bartholome"})
            givePicture(QString::fromLatin1(name));

        pickForPlay([&](TForm2* pick) {
            // Sets the empty boxes as well, so the outcome does not hang on what a box showed
            // before.
            for (int n = 1; n <= 6; ++n)
                choose(box(pick, n), choices[n - 1]);
            pressOkay(pick);
        });

        QCOMPARE(m_message, QString());
        QCOMPARE(seatedNames(), seats);
        QCOMPARE(m_window->game().state().CurrentSeat, 1);
        QCOMPARE(find<MemoField>(&m_window->form(), "P1Name")->firstLine(), firstHeader);
        QCOMPARE(find<MemoField>(&m_window->form(), "P1Avg")->firstLine(), QStringLiteral("   0"));
        // CurrPl shows the seat's whole name, unlike the header above: Bartholome here against
        // Bartho there.
        QCOMPARE(find<MemoField>(&m_window->form(), "CurrPl")->firstLine(), seats.first());
        QVERIFY(find(&m_window->form(), "btnRollDice")->isVisible());
        QVERIFY(m_window->action("New1")->isEnabled());
        QVERIFY2(!m_window->game().state().GameIdle, "the first game has started");
    }

    void everyBoxOffersEachRosterNameOnce_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("a name listed twice is offered once")
            << QByteArray("Ann\r\nAnn\r\n") << QStringList{"Ann"};
        // Ordering by character code would put Bob and Zoe before ann, since capitals come first
        // there.
        QTest::newRow("names are offered in alphabetical order whatever their case")
            << QByteArray("Zoe\r\nann\r\nBob\r\n") << QStringList{"ann", "Bob", "Zoe"};
        // The two tie when case is ignored, and the capital then goes first although the file
        // lists bob first.
        QTest::newRow("names that differ only in letter case are both offered")
            << QByteArray("bob\r\nBob\r\n") << QStringList{"Bob", "bob"};
        QTest::newRow("a long line is offered as its first 10 characters")
            << QByteArray("Bartholomew Jr\r\n") << QStringList{"Bartholome"};
        // The dropped lines are an empty one, a path with a slash, a single dot and a name with a
        // tab in it.
        QTest::newRow("lines that cannot name a file are never offered")
            << QByteArray("Ann\r\n\r\n../etc\r\n.\r\nBo\tb\r\n") << QStringList{"Ann"};
        QTest::newRow("NUL bytes and controls of a hand-edited roster are never offered")
            << QByteArray("Ann\r\nA\0nn\r\nBob\201\r\nBo\u0085b\r\n", 24) << QStringList{"Ann"};
        // The first line holds é as the single Windows-1252 byte \351, the second as UTF-8. Both
        // read as the same name, so one entry is offered.
        QTest::newRow("a Windows-1252 line is offered by its letters")
            << QByteArray("Ren\351e\r\nRen\u00E9e\r\n")
            << QStringList{QString::fromUtf8("Ren\u00E9e")};
        // A null QByteArray stands for no file: the test checks isNull(), not isEmpty(), before it
        // writes.
        QTest::newRow("no roster file offers nothing") << QByteArray() << QStringList();
    }

    void everyBoxOffersEachRosterNameOnce()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, offered);
        if (!content.isNull())
            writeFile(Roster, content);
        pickForPlay([&](TForm2* pick) {
            for (int n = 1; n <= 6; ++n) {
                // The computers follow the names in each box, even when the roster offers none.
                QCOMPARE(entries(box(pick, n)), offered + Computers);
                QCOMPARE(box(pick, n)->currentIndex(), -1);
            }
            pick->close();
        });
        // Closing the dialog with nobody seated ends in the pick message, whatever the roster
        // offered.
        QCOMPARE(m_message, PickMessage);
    }

    void namesAddedToTheRosterLaterJoinTheKeptChoices()
    {
        writeFile(Roster, "Bob\r\n");
        givePicture(QStringLiteral("Bob"));
        pickForPlay([&](TForm2* pick) {
            choose(box(pick, 1), QStringLiteral("Bob"));
            pressOkay(pick);
        });
        // The same dialog object is opened again with a longer roster, so its lists have to be
        // read anew while the choice in box 1 survives.
        writeFile(Roster, "Bob\r\nAnn\r\n");
        pickForPlay([&](TForm2* pick) {
            QCOMPARE(entries(box(pick, 1)), (QStringList{"Ann", "Bob"} + Computers));
            // Bob was entry 0 at the first pick and is entry 1 now that Ann sorts before him. The
            // choice is kept by name, not by position.
            QCOMPARE(box(pick, 1)->currentText(), QStringLiteral("Bob"));
            QCOMPARE(box(pick, 2)->currentIndex(), -1);
            pick->close();
        });
        QCOMPARE(seatedNames(), QStringList{"Bob"});
    }

    void aRosterOfAHundredThousandNamesIsOfferedWholeAndInOrder()
    {
        QByteArray content;
        QStringList offered;
        // Counts down from 99999 to 0, so the file lists the names backwards while prepend builds
        // the expected list in ascending order. An unsorted list could not pass.
        for (int n = 100'000; n-- > 0;) {
            // Zero padding to six digits makes alphabetical order equal to number order, and
            // P000007 with its 7 characters stays under the cut at 10.
            const QString name = QStringLiteral("P%1").arg(n, 6, 10, QLatin1Char('0'));
            content += name.toLatin1() + "\r\n";
            offered.prepend(name);
        }
        // The extra line repeats a name from far up in the file, so duplicates must be found even
        // when they are not neighbours.
        writeFile(Roster, content + "P000007\r\n");
        givePicture(QStringLiteral("P099999"));
        pickForPlay([&](TForm2* pick) {
            for (int n = 1; n <= MaxSeats; ++n)
                QCOMPARE(entries(box(pick, n)), offered + Computers);
            choose(box(pick, 6), QStringLiteral("P099999"));
            pressOkay(pick);
        });
        QCOMPARE(seatedNames(), QStringList{"P099999"});
    }

    void deleteDropsAPlayerFromThisPickOnly()
    {
        writeFile(Roster, "Ann\r\nBob\r\n");
        givePicture(QStringLiteral("Ann"));
        givePicture(QStringLiteral("Bob"));
        pickForPlay([&](TForm2* pick) {
            choose(box(pick, 1), QStringLiteral("Ann"));
            choose(box(pick, 2), QStringLiteral("Bob"));
            box(pick, 1)->setFocus();
            // Delete clears the box and also takes Ann out of its list, which leaves Bob and the
            // computers.
            QTest::keyClick(box(pick, 1), Qt::Key_Delete);
            QCOMPARE(box(pick, 1)->currentIndex(), -1);
            QCOMPARE(entries(box(pick, 1)), QStringList{"Bob"} + Computers);
            QVERIFY2(pick->isVisible(), "Delete does not close the pick");
            // With nothing chosen, a second Delete must change nothing; in particular Bob, now the
            // first entry, has to stay.
            QTest::keyClick(box(pick, 1), Qt::Key_Delete);
            QCOMPARE(entries(box(pick, 1)), QStringList{"Bob"} + Computers);
            pressOkay(pick);
        });
        // Box 1 is empty by now, so Bob from box 2 takes seat 1.
        QCOMPARE(seatedNames(), QStringList{"Bob"});

        // The roster file still has Ann, so the next pick offers her again, but box 1 does not get
        // its dropped choice back.
        pickForPlay([&](TForm2* pick) {
            QCOMPARE(entries(box(pick, 1)), (QStringList{"Ann", "Bob"} + Computers));
            QCOMPARE(box(pick, 1)->currentIndex(), -1);
            pick->close();
        });
    }

    // A roster line spelt like a computer would seat the computer: it is offered as the computer.
    void computersFollowTheRosterNamesAndSitMarkedAsComputers()
    {
        writeFile(Roster, "Maven\r\nAnn\r\n");
        for (const char* name : {"Ann", "Maven", "Cubby"})
            givePicture(QString::fromLatin1(name));
        pickForPlay([&](TForm2* pick) {
            // Maven stands in the roster and among the computers, yet each box has a single entry
            // for it, the computer's.
            for (int n = 1; n <= 6; ++n)
                QCOMPARE(entries(box(pick, n)), QStringList{"Ann"} + Computers);
            // Entry 0 is Ann, then come Cubby, Rollo and Maven, which makes Maven entry 3. Its
            // accessible text spells out in words what the sign and the brackets show.
            QCOMPARE(box(pick, 1)->itemData(3, Qt::AccessibleTextRole).toString(),
                     QStringLiteral("Maven, computer player, best"));
            choose(box(pick, 1), QStringLiteral("Ann"));
            choose(box(pick, 2), Computers[2]);
            choose(box(pick, 4), Computers[0]);
            pressOkay(pick);
        });

        QCOMPARE(m_message, QString());
        // The seats hold the bare names, without the sign or the level. Cubby from box 4 sits in
        // seat 3 because box 3 was left empty.
        QCOMPARE(seatedNames(), (QStringList{"Ann", "Maven", "Cubby"}));
        auto* person = find<MemoField>(&m_window->form(), "P1Name");
        auto* best = find<MemoField>(&m_window->form(), "P2Name");
        QCOMPARE(person->firstLine(), QStringLiteral("Ann"));
        QCOMPARE(person->toolTip(), QString());
        QCOMPARE(person->accessibleName(), QStringLiteral("Seat 1 name: Ann"));
        // The sign and Maven come to 6 characters, as many as a header shows, and there is no
        // space between them as there is in the box entry.
        QCOMPARE(best->firstLine(), QString::fromUtf8("\u2699Maven"));
        QCOMPARE(best->toolTip(), QStringLiteral("computer player, best"));
        QCOMPARE(best->accessibleName(),
                 QStringLiteral("Seat 2 name: Maven, computer player, best"));
        QCOMPARE(find<MemoField>(&m_window->form(), "P3Name")->toolTip(),
                 QStringLiteral("computer player, beginner"));
    }

    void aComputerDroppedFromABoxIsOfferedAgainAtTheNextPick()
    {
        writeFile(Roster, "Ann\r\n");
        givePicture(QStringLiteral("Ann"));
        pickForPlay([&](TForm2* pick) {
            choose(box(pick, 1), Computers[1]);
            box(pick, 1)->setFocus();
            QTest::keyClick(box(pick, 1), Qt::Key_Delete);
            // Rollo is gone from the middle of the computers, and the other two keep their order.
            QCOMPARE(entries(box(pick, 1)), (QStringList{"Ann", Computers[0], Computers[2]}));
            choose(box(pick, 2), QStringLiteral("Ann"));
            pressOkay(pick);
        });
        pickForPlay([&](TForm2* pick) {
            QCOMPARE(entries(box(pick, 1)), QStringList{"Ann"} + Computers);
            QCOMPARE(box(pick, 2)->currentText(), QStringLiteral("Ann"));
            choose(box(pick, 3), Computers[1]);
            pressOkay(pick);
        });
        // Ann's choice was kept in box 2 and Rollo is chosen anew in box 3, so they become seats 1
        // and 2.
        QCOMPARE(seatedNames(), (QStringList{"Ann", "Rollo"}));
    }

    void missingPicturesAreListedInSeatOrder_data()
    {
        QTest::addColumn<QStringList>("pictures");
        QTest::addColumn<QStringList>("missing");
        // The test seats Dee, Ann, Cy and Bob in that order. With a picture for Cy alone the list
        // reads Dee, Ann, Bob, which is neither the roster's order nor the alphabet's.
        QTest::newRow("three of four missing, one name a line")
            << QStringList{"Cy"} << QStringList{"Dee", "Ann", "Bob"};
        // A picture for cy does not serve Cy. This row needs a file system that tells upper from
        // lower case.
        QTest::newRow("a picture in other letter case does not count")
            << QStringList{"cy", "Dee", "Ann", "Bob"} << QStringList{"Cy"};
        QTest::newRow("every picture there, no message")
            << QStringList{"Dee", "Ann", "Cy", "Bob"} << QStringList{};
    }

    void missingPicturesAreListedInSeatOrder()
    {
        QFETCH(QStringList, pictures);
        QFETCH(QStringList, missing);
        writeFile(Roster, "Ann\r\nBob\r\nCy\r\nDee\r\n");
        for (const QString& name : pictures)
            givePicture(name);
        pickForPlay([&](TForm2* pick) {
            choose(box(pick, 1), QStringLiteral("Dee"));
            choose(box(pick, 3), QStringLiteral("Ann"));
            choose(box(pick, 4), QStringLiteral("Cy"));
            choose(box(pick, 6), QStringLiteral("Bob"));
            pressOkay(pick);
        });
        QCOMPARE(m_message, missingPicturesText(missing));
        QCOMPARE(seatedNames(), (QStringList{"Dee", "Ann", "Cy", "Bob"}));
        // The box only informs: once it is accepted the game runs, however many pictures are
        // missing.
        QVERIFY2(!m_window->game().state().GameIdle, "play goes on without the pictures");
    }

    void onlyAPictureFileCountsAsAPicture()
    {
        writeFile(Roster, "Ann\r\nBob\r\nCy\r\nDee\r\n");
        // Each of the four players gets a different thing under the picture's name. Opening a FIFO
        // for reading can block until someone writes to it, so the kind of file matters before any
        // reading.
        QVERIFY(putNonPicture(QStringLiteral("fifo"), QStringLiteral("Ann.jpg")));
        QVERIFY(putNonPicture(QStringLiteral("folder"), QStringLiteral("Bob.jpg")));
        givePicture(QStringLiteral("elsewhere"));
        // Cy.jpg is a link to a real picture and has to count as one, which is why Cy is not in
        // the expected list.
        QVERIFY(QFile::link(QStringLiteral("elsewhere.jpg"), QStringLiteral("Cy.jpg")));
        QVERIFY(putNonPicture(QStringLiteral("zero"), QStringLiteral("Dee.jpg")));
        pickForPlay([&](TForm2* pick) {
            for (int n = 1; n <= 4; ++n)
                choose(box(pick, n), QStringList{"Ann", "Bob", "Cy", "Dee"}[n - 1]);
            pressOkay(pick);
        });
        QCOMPARE(m_message, missingPicturesText({"Ann", "Bob", "Dee"}));
    }

    void thePickEndsInAGameOrInThePickMessage_data()
    {
        QTest::addColumn<QStringList>("earlierSeats");
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("seats");
        QTest::newRow("the close box before anyone was ever picked shows the message")
            << QStringList() << true << PickMessage << QStringList();
        // The two endings differ for seats already taken: the close box leaves Bob seated and
        // starts his game, while okay with empty boxes, in the last row, clears him out.
        QTest::newRow("the close box keeps the previous players and starts their game")
            << QStringList{"Bob"} << true << "" << QStringList{"Bob"};
        QTest::newRow("okay with no name chosen shows the message")
            << QStringList() << false << PickMessage << QStringList();
        QTest::newRow("okay with no name chosen empties the previous seats")
            << QStringList{"Bob"} << false << PickMessage << QStringList();
    }

    void thePickEndsInAGameOrInThePickMessage()
    {
        QFETCH(QStringList, earlierSeats);
        QFETCH(bool, closeBox);
        QFETCH(QString, message);
        QFETCH(QStringList, seats);
        writeFile(Roster, "Ann\r\nBob\r\n");
        // Bob's picture keeps the missing-pictures box away, so the row that starts his game can
        // expect an empty message.
        givePicture(QStringLiteral("Bob"));
        std::vector<std::string> earlier;
        for (const QString& name : earlierSeats)
            earlier.push_back(name.toStdString());
        // Seats the earlier players directly and not through the dialog, so its boxes are still
        // empty when the pick opens.
        if (!earlier.empty())
            QVERIFY(m_window->form().seatPlayers(earlier));

        pickForPlay([&](TForm2* pick) {
            if (closeBox)
                QVERIFY(pick->close());
            else
                pressOkay(pick);
        });
        QCOMPARE(m_message, message);
        QCOMPARE(seatedNames(), seats);
        // A game runs exactly when someone is seated at the end.
        QCOMPARE(m_window->game().state().GameIdle, seats.isEmpty());
    }

    void namesTheGameCannotSeatArePickedAgain()
    {
        writeFile(Roster, "Ann\r\nBob\r\n");
        givePicture(QStringLiteral("Bob"));
        // A folder in the place of Ann's history file makes reading it fail, so she cannot be
        // seated.
        QVERIFY(QDir().mkdir(QStringLiteral("Ann.DAT")));
        QStringList cameUp;
        // One call brings up three modal windows in turn, two of them of the same type. A
        // repeating timer, which also fires in the dialogs' own event loops, answers whichever is
        // on top and logs it.
        QTimer answer;
        connect(&answer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* message = qobject_cast<QMessageBox*>(modal)) {
                cameUp << message->objectName() + ": " + message->text();
                message->accept();
            } else if (auto* pick = qobject_cast<TForm2*>(modal)) {
                // Logged before the choice below, so the size tells the picks apart: 1 at the
                // first pick, which takes Ann, and 3 at the second, after the error box, which
                // takes Bob.
                cameUp << pick->objectName();
                // First Ann, whose history cannot be read; then Bob instead.
                if (cameUp.size() > 1)
                    choose(box(pick, 1), QStringLiteral("Bob"));
                else
                    choose(box(pick, 1), QStringLiteral("Ann"));
                pressOkay(pick);
            }
        });
        // Has to run before the call below, which returns only after the last dialog has been
        // answered.
        answer.start(10);
        m_window->dice().queueRoll("35361 gpggp");
        PickforPlay1Click(*m_pick, m_window->form(), m_window->game());

        QCOMPARE(cameUp, (QStringList{"Form2", "ErrorBox: Cannot read \"Ann.DAT\": Is a directory",
                                      "Form2"}));
        QCOMPARE(seatedNames(), QStringList{"Bob"});
        QVERIFY2(!m_window->game().state().GameIdle, "Bob's game has started");
    }

    void aRosterThatCannotBeReadIsReportedAndNothingIsPicked()
    {
        // A folder under the roster's name cannot be read as a file by any user, root included, so
        // this test needs no skip.
        QVERIFY(QDir().mkdir(Roster));
        QString reported;
        WhenModalOpens error(WhenModalOpens::a<QMessageBox>(), keepTextAndAccept(reported));
        bool picked = false;
        // No pick is expected. If one opens all the same, this notes it and closes it, so the test
        // fails at the check below and does not hang.
        WhenModalOpens dialog(WhenModalOpens::a<TForm2>(), [&picked](QWidget* modal) {
            picked = true;
            modal->close();
        });
        // Called directly because pickForPlay() leaves a box unanswered until a pick has been up,
        // and here the error box comes without one.
        PickforPlay1Click(*m_pick, m_window->form(), m_window->game());
        QCOMPARE(reported, QStringLiteral("Cannot read \"PlayerNm.Dat\": Is a directory"));
        QVERIFY(!picked);
        QVERIFY(m_window->game().state().GameIdle);
    }

    void aRosterNobodyMayReadIsReportedAndNothingIsPicked()
    {
        // File permissions do not hold root back, so the read would succeed and the test would
        // have nothing to check.
        if (runningAsRoot())
            QSKIP(RootIsNotRefused);
        writeFile(Roster, "Ann\r\n");
        // Leaves the owner with write permission alone, so that reading is what gets refused.
        QVERIFY(QFile::setPermissions(Roster, QFile::WriteOwner));
        QString reported;
        WhenModalOpens error(WhenModalOpens::a<QMessageBox>(), keepTextAndAccept(reported));
        bool picked = false;
        WhenModalOpens dialog(WhenModalOpens::a<TForm2>(), [&picked](QWidget* modal) {
            picked = true;
            modal->close();
        });
        PickforPlay1Click(*m_pick, m_window->form(), m_window->game());
        QCOMPARE(reported, QStringLiteral("Cannot read \"PlayerNm.Dat\": Permission denied"));
        QVERIFY(!picked);
        QVERIFY(m_window->game().state().GameIdle);
    }
};

// Supplies main() with the application object that the widgets need. The .moc is included after it
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(PickForPlayTest)
#include "PickForPlayTest.moc"
