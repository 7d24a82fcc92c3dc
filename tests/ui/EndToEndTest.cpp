// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClickableWidgets.h"
#include "Controls.h"
#include "MissingPicturesAdvice.h"
#include "ModalAnswers.h"
#include "Program.h"
#include "RecordingPlayer.h"
#include "SettingsFile.h"
#include "support/FixedClock.h"
#include "support/ScriptedDice.h"
#include "support/TempWorkDir.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

using namespace tumbo;
using tumbo::test::click;
using tumbo::test::find;
using tumbo::test::FixedClock;
using tumbo::test::ModalAnswers;
using tumbo::test::RecordingPlayer;
using tumbo::test::ScriptedDice;
using tumbo::test::TempWorkDir;

namespace {

QString diceText(const GameState& state)
{
    QString values;
    QString colors;
    for (int die = 1; die <= DieCount; ++die) {
        values += QString::number(state.Dice[die]);
        colors += state.DiceColors[die] == Green ? QLatin1Char('g') : QLatin1Char('p');
    }
    return values + QLatin1Char(' ') + colors;
}

QString right9(const QString& figure)
{
    return figure.rightJustified(9);
}

// The stat board's date as it shows in the locale that init() sets.
QString shortDate(const LocalDateTime& time)
{
    return QDate(time.year, time.month, time.day).toString(QStringLiteral("M/d/yyyy"));
}

enum class RollWith
{
    Button,
    Enter
};

// One roll after the first: the dice picked by mouse and by number key, and all five after it.
struct Reroll
{
    const char* clicked;
    const char* keyed;
    RollWith rollWith;
    const char* dice;
};

// A cell of the seat's column and the text it shows.
struct CellShows
{
    const char* row = nullptr; // the cell's suffix: "Ones", "3K", "Dumper"
    const char* shows = nullptr;
};

// A seat's turn: its first roll and the rolls after it, DOUBLE or not, the cell it goes in,
// and what the board and the speakers then give.
struct Turn
{
    const char* firstRoll;
    bool doubled;
    CellShows entry;
    const char* grand;
    const char* sounds; // heard during the entry, rolling left out
    CellShows other{};
    std::vector<Reroll> rerolls{};
};

const char* const Seat1Player = "Cy";
const char* const Seat2Player = "Bartholome";

// clang-format off

// Cy doubles five sixes on top of a Tumbo of 50 and reaches the par bonus: 593.
const std::vector<Turn> CyTurns = {
    // first roll   doubled entry             grand  sounds              other cell
    {"55513 gpgpg", false, {"Tumbo",  "50"},  "50", "Yes",              {},
        {{"4", "5", RollWith::Button, "55555 gpgpp"}}},
    {"66626 pgpgp", true,  {"Sixes",  "60"}, "310", "Yes, Doubled.wav", {"Tumbo", "250"},
        {{"",  "4", RollWith::Enter,  "66666 pgpgp"}}},
    {"61523 gpgpg", false, {"Ones",    "3"}, "348", "",                 {"Bonus", "35"},
        {{"1", "3", RollWith::Enter,  "11123 ppgpg"}}},
    {"22256 pgpgp", false, {"Twos",    "6"}, "354", ""},
    {"33312 ggppg", false, {"Threes",  "9"}, "363", ""},
    {"44412 ppggp", false, {"Fours",  "12"}, "375", ""},
    {"55512 gpgpg", false, {"Fives",  "15"}, "415", "NiceG",            {"Bonus", "60"}},
    {"66634 gpgpg", false, {"3K",     "25"}, "440", ""},
    {"22224 pgpgp", false, {"4K",     "12"}, "452", ""},
    {"33322 gpgpg", false, {"FH",     "19"}, "471", ""},
    {"64211 ppppp", false, {"Fl",     "25"}, "496", ""},
    {"26354 gppgp", false, {"Str",    "40"}, "536", "BigCheer"},
    {"66655 gpgpg", false, {"Dumper", "28"}, "564", "Ooh.wav"},
    {"12312 pgpgp", false, {"Dumper", "37"}, "573", ""},
    {"65432 gpgpg", false, {"Dumper", "57"}, "593", "Clap (async)",     {"Upper", "105"}},
};

// Bartholome earns a Tumbo bonus on a Tumbo of 50, misses the upper bonus and never doubles: 385.
const std::vector<Turn> BartholomeTurns = {
    // first roll   doubled entry             grand  sounds              other cell
    {"44444 gpgpg", false, {"Tumbo",  "50"},  "50", "Yes"},
    {"44441 pgpgp", false, {"4K",     "20"}, "170", "Yes",              {"Tumbo", "150"},
        {{"5", "",  RollWith::Enter,  "44444 pgpgg"}}},
    {"22334 gpgpg", false, {"Ones",    "0"}, "170", "Bummer.wav"},
    {"22113 pgpgp", false, {"Twos",    "4"}, "174", ""},
    {"33124 gpgpg", false, {"Threes",  "6"}, "180", ""},
    {"44123 pgpgp", false, {"Fours",   "8"}, "188", ""},
    {"55123 gpgpg", false, {"Fives",  "10"}, "198", ""},
    {"66123 pgpgp", false, {"Sixes",  "12"}, "210", "",                 {"Bonus", "0"}},
    {"55523 gpgpg", false, {"3K",     "20"}, "230", ""},
    {"66655 pgpgp", false, {"FH",     "42"}, "272", ""},
    {"65432 ppgpp", false, {"Fl",     "65"}, "337", "BigCheer",         {},
        {{"",  "3", RollWith::Enter,  "65432 ppgpp"},
         {"3", "",  RollWith::Button, "65432 ppppp"}}},
    {"65431 gpgpg", false, {"Str",     "0"}, "337", "Bummer.wav"},
    {"66554 gpgpg", false, {"Dumper", "26"}, "363", "Ooh.wav"},
    {"11122 pgpgp", false, {"Dumper", "33"}, "370", ""},
    {"12345 gpgpg", false, {"Dumper", "48"}, "385", "YFTUYD.wav, Clap (async)", {"Lower", "345"}},
};

// clang-format on

// The records of the finished game, at the fixed clock's 7 March 2026, 09:05.
const QByteArray CyFirstGame = "03/07/2026|09:05| 593\r\n";
const QByteArray BartholomeFirstGame = "03/07/2026|09:05| 385\r\n";

// What a seat has spent so far in the game, which its turns show.
struct SeatSpent
{
    int dumpers = 0;
    bool doubler = false;
};

} // namespace

#define STOP_ON_FAILURE()                                                                          \
    do {                                                                                           \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

class EndToEndTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempWorkDir> m_dir;
    RecordingPlayer m_player;
    ScriptedDice m_dice;
    FixedClock m_clock;
    std::unique_ptr<SettingsFile> m_settings;
    std::unique_ptr<Program> m_program;
    std::unique_ptr<ModalAnswers> m_modals;
    OneBased<SeatSpent, 2> m_spent;

    TForm1& mainWindow() { return m_program->mainWindow(); }
    const GameState& state() { return m_program->game().state(); }
    // The dialogs are children of the main window too, and share some names with it.
    template <typename T = QWidget> T* board(const QString& name)
    {
        return find<T>(mainWindow().centralWidget(), name);
    }
    QString cellText(int seat, const char* row)
    {
        return board<QLineEdit>(QStringLiteral("P%1%2").arg(seat).arg(row))->text();
    }
    QString memoText(const QString& name) { return board<MemoField>(name)->firstLine(); }
    QAction* action(const char* name) { return find<QAction>(&mainWindow(), name); }
    QPushButton* rollDice() { return board<QPushButton>("btnRollDice"); }
    QPushButton* doubler() { return board<QPushButton>("btnDoubler"); }
    QWidget* die(char digit) { return board(QStringLiteral("Image") + QLatin1Char(digit)); }

    static QString playerOf(int seat) { return seat == 1 ? Seat1Player : Seat2Player; }

    QByteArray historyOf(int seat)
    {
        return QByteArray::fromStdString(test::readFile(playerOf(seat).toStdString() + ".DAT"));
    }

    // The sounds of the last action, leaving out the dice rolling.
    QStringList heard() const
    {
        QStringList sounds = m_player.played;
        sounds.removeAll(QStringLiteral("Rolldice.wav (async)"));
        return sounds;
    }

    // The key goes where the player's keys go: the program keeps the focus on its holder.
    void pressKey(char key)
    {
        if (!mainWindow().isActiveWindow()) {
            mainWindow().activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&mainWindow()));
        }
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        QCOMPARE(focus->objectName(), QStringLiteral("Edit1"));
        if (key == '\r')
            QTest::keyClick(focus, Qt::Key_Return);
        else
            QTest::keyClick(focus, key);
    }

    // Queues the draws of the picked dice only, die by die: value, then colour.
    void queueRoll(const char* dice, const QString& picked)
    {
        const test::DiceText next = test::parseDice(dice);
        for (int n = 1; n <= DieCount; ++n) {
            if (picked.contains(QChar(u'0' + n))) {
                m_dice.queueDraw(next.values[n]);
                m_dice.queueDraw(next.colors[n]);
            }
        }
    }

    void checkTurnBegan(int seat, const Turn& turn)
    {
        QCOMPARE(memoText("CurrPl"), playerOf(seat));
        QVERIFY(board<QRadioButton>(QStringLiteral("rbP%1").arg(seat))->isChecked());
        QVERIFY(board(QStringLiteral("P%1Ones").arg(seat))->isEnabled());
        QVERIFY(!board(QStringLiteral("P%1Ones").arg(3 - seat))->isEnabled());
        QCOMPARE(diceText(state()), QString::fromLatin1(turn.firstRoll));
        for (char n = '1'; n <= '5'; ++n)
            QVERIFY(die(n)->isVisible());
        QCOMPARE(rollDice()->text(), QStringLiteral("Roll Dice"));
        QVERIFY(rollDice()->isEnabled());
        const SeatSpent& spent = m_spent[seat];
        QCOMPARE(doubler()->isVisible(), !spent.doubler);
        QCOMPARE(board("txtDumpersLeft")->isVisible(), spent.dumpers < DumpersPerGame);
        if (spent.dumpers < DumpersPerGame) {
            QCOMPARE(board<QLineEdit>("txtDumpersLeft")->text(),
                     QStringLiteral("%1 dumpers left").arg(DumpersPerGame - spent.dumpers));
        }
    }

    void roll(const Reroll& reroll, int rollNumber)
    {
        const QString clicked = QString::fromLatin1(reroll.clicked);
        const QString keyed = QString::fromLatin1(reroll.keyed);
        for (QChar n : clicked)
            click(die(n.toLatin1()));
        for (QChar n : keyed) {
            pressKey(n.toLatin1());
            STOP_ON_FAILURE();
        }
        for (QChar n : clicked + keyed)
            QVERIFY2(!die(n.toLatin1())->isVisible(), "a picked die waits out of sight");

        queueRoll(reroll.dice, clicked + keyed);
        if (reroll.rollWith == RollWith::Button)
            click(rollDice());
        else
            pressKey('\r');
        STOP_ON_FAILURE();
        QCOMPARE(diceText(state()), QString::fromLatin1(reroll.dice));
        for (char n = '1'; n <= '5'; ++n)
            QVERIFY(die(n)->isVisible());
        if (rollNumber < 3) {
            QCOMPARE(rollDice()->text(), QStringLiteral("Roll Dice"));
            return;
        }
        QCOMPARE(rollDice()->text(), QStringLiteral("<-- Board"));
        QVERIFY(!rollDice()->isEnabled());
        // After the third roll neither a pick nor Enter changes the dice.
        pressKey('1');
        pressKey('\r');
        QVERIFY(die('1')->isVisible());
        QCOMPARE(diceText(state()), QString::fromLatin1(reroll.dice));
    }

    // Plays the seat's turn, which has begun with its first roll; `nextFirstRoll` is the roll
    // that the entry hands to the next turn.
    void playTurn(int seat, const Turn& turn, const char* nextFirstRoll)
    {
        checkTurnBegan(seat, turn);
        STOP_ON_FAILURE();
        int rollNumber = 1;
        for (const Reroll& reroll : turn.rerolls) {
            roll(reroll, ++rollNumber);
            STOP_ON_FAILURE();
        }
        if (turn.doubled) {
            click(doubler());
            QCOMPARE(doubler()->text(), QStringLiteral("Pending"));
        }
        if (nextFirstRoll != nullptr)
            m_dice.queueRoll(nextFirstRoll);

        m_player.played.clear();
        click(board(QStringLiteral("P%1%2").arg(seat).arg(turn.entry.row)));
        QCOMPARE(cellText(seat, turn.entry.row), QString::fromLatin1(turn.entry.shows));
        QCOMPARE(cellText(seat, "Grand"), QString::fromLatin1(turn.grand));
        if (turn.other.row != nullptr)
            QCOMPARE(cellText(seat, turn.other.row), QString::fromLatin1(turn.other.shows));
        const QString sounds = QString::fromLatin1(turn.sounds);
        QCOMPARE(heard(), sounds.isEmpty() ? QStringList() : sounds.split(QStringLiteral(", ")));
        QVERIFY2(m_dice.pending() == 0, "every scripted die was rolled, and no other");

        m_spent[seat].doubler = m_spent[seat].doubler || turn.doubled;
        if (QByteArray(turn.entry.row) == "Dumper")
            ++m_spent[seat].dumpers;
    }

    // The stat board that a completed column opens, and the history it reads, while it is up.
    void expectStatBoard(int seat, const QString& score, const QString& needed,
                         const QByteArray& history)
    {
        m_modals->expect("Form4", [this, seat, score, needed, history](QWidget* statBoard) {
            QCOMPARE(historyOf(seat), history);
            QCOMPARE(find<QLabel>(statBoard, "lblPlayer")->text(), playerOf(seat));
            const QString date = shortDate(m_clock.time);
            const std::pair<const char*, QString> figures[] = {
                {"edThisGame", right9(score)},
                {"edAvgBGm", right9("0.0000")},
                {"edAvgAfGm", right9(score + ".0000")},
                {"edScoreNeeded", right9(needed)},
                {"edAvgOverLastTen", score + ".0000"},
                {"edTGRank", right9("1")},
                {"edGmsPld", right9("1")},
                {"edHighGm", right9(score)},
                {"edHighDt", date},
                {"edLowGm", right9(score)},
                {"edLowDt", date},
            };
            for (const auto& [field, shows] : figures) {
                auto* edit = find<QLineEdit>(statBoard, field);
                QVERIFY2(edit->isVisible(), field);
                QCOMPARE(edit->text(), shows);
            }
            click(find(statBoard, "Button1"));
        });
    }

    void addPlayersAndPickTwo()
    {
        m_modals->expect("Form3", [](QWidget* addPlayers) {
            auto* edit = find<QLineEdit>(addPlayers, "Edit1");
            for (const char* name : {"Ann", "Bartholomews", "Cy"}) {
                QTest::keyClicks(edit, name);
                QTest::keyClick(edit, Qt::Key_Return);
                QCOMPARE(edit->text(), QString());
            }
            const QAbstractItemModel* list = find<QListView>(addPlayers, "ListBox1")->model();
            QStringList listed;
            for (int row = 0; row < list->rowCount(); ++row)
                listed << list->index(row, 0).data().toString();
            QCOMPARE(listed, QStringList({"Ann", "Bartholomews", "Cy"}));
            click(find(addPlayers, "btnDone"));
        });
        m_modals->expect("Form2", [](QWidget* pick) {
            // Picked as a player picks: typing the first letters into the box.
            auto* first = find<QComboBox>(pick, "ComboBox1");
            QTest::keyClicks(first, "Cy");
            QCOMPARE(first->currentText(), QStringLiteral("Cy"));
            auto* second = find<QComboBox>(pick, "ComboBox2");
            QTest::keyClicks(second, "Bar");
            QCOMPARE(second->currentText(), QStringLiteral("Bartholome"));
            click(find(pick, "btnExit"));
        });
        QString missingPictures;
        m_modals->expect("MissingPicturesBox", [&missingPictures](QWidget* box) {
            auto* message = qobject_cast<QMessageBox*>(box);
            QVERIFY(message != nullptr);
            missingPictures = message->text();
            click(message->button(QMessageBox::Ok));
        });
        m_dice.queueRoll(CyTurns.front().firstRoll);

        m_program->start();
        QVERIFY2(m_modals->settled(), qPrintable(m_modals->failures().join('\n')));

        QCOMPARE(mainWindow().windowTitle(), QStringLiteral("Tumbo, Vers. 1.4"));
        QCOMPARE(QByteArray::fromStdString(test::readFile("PlayerNm.Dat")),
                 QByteArray("Ann\r\nBartholome\r\nCy\r\n"));
        QCOMPARE(missingPictures.split(QLatin1Char('\n')),
                 QStringList({"The following pictures could not be located:", "Cy", "Bartholome"}) +
                     test::missingPicturesAdvice());
        QCOMPARE(memoText("P1Name"), QStringLiteral("Cy"));
        QCOMPARE(memoText("P2Name"), QStringLiteral("Bartho"));
        QCOMPARE(memoText("P1Avg"), QStringLiteral("   0"));
        QCOMPARE(memoText("P2Avg"), QStringLiteral("   0"));
        QVERIFY(board("P2Grand")->isVisible());
        QVERIFY(!board("P3Grand")->isVisible());
        QVERIFY(action("New1")->isEnabled());
        QVERIFY(!action("PickforPlay1")->isEnabled());
    }

    void playTheFirstGame()
    {
        const int turns = static_cast<int>(CyTurns.size());
        for (int round = 0; round < turns; ++round) {
            const bool last = round == turns - 1;
            if (last)
                expectStatBoard(1, "593", "595", CyFirstGame);
            playTurn(1, CyTurns[round], BartholomeTurns[round].firstRoll);
            STOP_ON_FAILURE();

            if (last)
                expectStatBoard(2, "385", "387", BartholomeFirstGame);
            playTurn(2, BartholomeTurns[round], last ? nullptr : CyTurns[round + 1].firstRoll);
            STOP_ON_FAILURE();
            QVERIFY2(m_modals->settled(), qPrintable(m_modals->failures().join('\n')));
        }

        QCOMPARE(rollDice()->text(), QStringLiteral("Game Over!"));
        QVERIFY(!rollDice()->isEnabled());
        QVERIFY(!doubler()->isVisible());
        QVERIFY(action("New1")->isEnabled());
        QVERIFY(action("PickforPlay1")->isEnabled());
        QCOMPARE(historyOf(1), CyFirstGame);
        QCOMPARE(historyOf(2), BartholomeFirstGame);

        // The finished board takes no more entries.
        m_player.played.clear();
        click(board("P2Dumper"));
        QCOMPARE(cellText(2, "Dumper"), QStringLiteral("48"));
        QCOMPARE(heard(), QStringList());
    }

    void playTwoTurnsOfTheNextGame()
    {
        m_clock.time = LocalDateTime{2026, 3, 8, 21, 40};
        m_spent.fill(SeatSpent{});
        const Turn cy{"66612 gpgpg", false, {"Sixes", "18"}, "18", ""};
        const Turn bartholome{"66543 ggpgp", false, {"Dumper", "24"}, "24", "Ooh.wav"};

        // A game that is over gives way at once, without a question.
        m_dice.queueRoll(cy.firstRoll);
        action("New1")->trigger();
        QVERIFY2(m_modals->settled(), qPrintable(m_modals->failures().join('\n')));
        QCOMPARE(memoText("P1Avg"), QStringLiteral(" 593"));
        QCOMPARE(memoText("P2Avg"), QStringLiteral(" 385"));
        QCOMPARE(cellText(1, "Grand"), QString());
        QCOMPARE(cellText(2, "Tumbo"), QString());

        playTurn(1, cy, bartholome.firstRoll);
        STOP_ON_FAILURE();
        playTurn(2, bartholome, "12346 gpgpg");
    }

    void closeAndAbandon()
    {
        m_modals->expect("ConfirmBox", [](QWidget* confirm) {
            auto* box = qobject_cast<QMessageBox*>(confirm);
            QVERIFY(box != nullptr);
            QCOMPARE(box->windowTitle(), QStringLiteral("Confirm"));
            QCOMPARE(box->icon(), QMessageBox::Question);
            QCOMPARE(box->text(),
                     QStringLiteral("You can quit the game now, but your CURRENT scores will "
                                    "count against your statistics! Do you STILL wish to end "
                                    "the game now? "));
            click(box->button(QMessageBox::Yes));
        });
        m_player.played.clear();
        action("Exit1")->trigger();
        QVERIFY2(m_modals->settled(), qPrintable(m_modals->failures().join('\n')));

        QVERIFY(!mainWindow().isVisible());
        QCOMPARE(historyOf(1), CyFirstGame + "03/08/2026|21:40|  18\r\n");
        QCOMPARE(historyOf(2), BartholomeFirstGame + "03/08/2026|21:40|  24\r\n");
        QCOMPARE(m_player.played, QStringList{"ByeTune"});
    }

private slots:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_dir = std::make_unique<TempWorkDir>();
        m_modals = std::make_unique<ModalAnswers>();
        m_settings = std::make_unique<SettingsFile>(QStringLiteral("tumbo.conf"));
        m_program = std::make_unique<Program>(m_player, m_dice, m_clock, *m_settings);
    }

    void cleanup()
    {
        m_program.reset();
        m_settings.reset();
        m_modals.reset();
        m_dir.reset();
    }

    void fromAnEmptyRosterThroughAGameToAnAbandonedOne()
    {
        addPlayersAndPickTwo();
        STOP_ON_FAILURE();
        playTheFirstGame();
        STOP_ON_FAILURE();
        playTwoTurnsOfTheNextGame();
        STOP_ON_FAILURE();
        closeAndAbandon();
    }
};

QTEST_MAIN(EndToEndTest)
#include "EndToEndTest.moc"
