// SPDX-License-Identifier: GPL-3.0-or-later
#include "TForm4.h"
#include "Controls.h"
#include "StatBoardWatch.h"
#include "TForm1.h"
#include "WindowHarness.h"
#include "support/OrdinaryUser.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace tumbo;
using namespace tumbo::test;

namespace {

const char* const NoGames = "There are no games on file for which to provide statistics. "
                            "Check back after you complete a game.";

const QStringList AfterGameOnly = {"Label12", "edThisGame", "Label3", "edAvgAfGm",
                                   "Label8",  "edTGRank",   "Label7"};
const QStringList AlwaysShown = {
    "Label1",   "lblPlayer",        "Label2",   "edAvgBGm", "Label4",  "edScoreNeeded",
    "Label5",   "edAvgOverLastTen", "edGmsPld", "Label9",   "Label10", "edHighGm",
    "edHighDt", "Label11",          "edLowGm",  "edLowDt",  "Button1"};

// The board's dates are checked as they show in this locale unless a test sets another.
const QLocale UnitedStates(QLocale::English, QLocale::UnitedStates);

} // namespace

Q_DECLARE_METATYPE(CloseWith)

class TForm4Test : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WindowHarness> m_window;
    TForm4* m_board = nullptr;
    std::string m_player;
    StatMode m_mode = StatMode::InGame;

    void writeFile(const QString& name, const QByteArray& content)
    {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }

    // Makes `name` the player the board is opened for, after a game or during one.
    void seat(const std::string& name, bool gameIdle)
    {
        m_player = name;
        m_mode = gameIdle ? StatMode::AfterGame : StatMode::InGame;
    }

    BoardSeen openBoard(CloseWith closeWith = CloseWith::OkButton)
    {
        return watchBoard(
            m_board, [this] { m_board->showBoard(m_player, m_mode); }, closeWith);
    }

private slots:
    void init()
    {
        QLocale::setDefault(UnitedStates);
        m_window = std::make_unique<WindowHarness>();
        m_board = m_window->adopt(new TForm4(m_window->sounds(), &m_window->form()));
        m_window->form().windowColors().add(m_board, TForm4::designColor());
        QVERIFY(m_window->showExposed());
    }

    void cleanup() { m_window.reset(); }

    void controlSitsWhereTheBoardPutsIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("the title") << "Label1" << QRect(59, 7, 338, 33);
        QTest::newRow("the player's name") << "lblPlayer" << QRect(280, 46, 145, 28);
        QTest::newRow("this game's score") << "edThisGame" << QRect(189, 72, 67, 24);
        QTest::newRow("its caption, right-aligned") << "Label12" << QRect(82, 72, 101, 16);
        QTest::newRow("the last-ten average") << "edAvgOverLastTen" << QRect(189, 176, 67, 24);
        QTest::newRow("the rank") << "edTGRank" << QRect(163, 228, 59, 24);
        QTest::newRow("the games played") << "edGmsPld" << QRect(247, 228, 59, 24);
        QTest::newRow("the low game's date") << "edLowDt" << QRect(260, 293, 85, 24);
        QTest::newRow("the picture") << "imPlayer" << QRect(279, 76, 144, 144);
        QTest::newRow("the OK button") << "Button1" << QRect(130, 332, 144, 33);
    }

    void controlSitsWhereTheBoardPutsIt()
    {
        // The board makes its controls when first shown.
        m_board->show();
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QCOMPARE(find(m_board, name)->geometry(), geometry);
    }

    void everyFieldHasASpokenName()
    {
        // The board makes its controls when first shown.
        m_board->show();
        QList<QWidget*> controls{find(m_board, "Button1"), find(m_board, "imPlayer"),
                                 find(m_board, "lblPlayer")};
        for (QLineEdit* field : m_board->findChildren<QLineEdit*>())
            controls << field;
        for (QWidget* control : controls)
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        for (QLineEdit* field : m_board->findChildren<QLineEdit*>())
            QVERIFY2(field->isReadOnly(), qPrintable(field->objectName()));
    }

    void windowIsAFixedFuchsiaDialog()
    {
        // The board makes its controls when first shown.
        m_board->show();
        QCOMPARE(m_board->windowTitle(), QStringLiteral("Tumbo Stat Board"));
        QCOMPARE(m_board->size(), QSize(462, 414));
        QCOMPARE(m_board->minimumSize(), m_board->maximumSize());
        QVERIFY(!(m_board->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(m_board->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(m_board->windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(m_board->palette().color(QPalette::Window), TForm4::designColor());
        QCOMPARE(TForm4::designColor(), QColor(255, 0, 255));
        QCOMPARE(find<QPushButton>(m_board, "Button1")->text(), QStringLiteral("&OK"));
        QCOMPARE(find<QLabel>(m_board, "Label1")->text(),
                 QStringLiteral("Tumbo - Personal Stat Board for"));
    }

    void setAndRestoreColorsReachTheBoard()
    {
        m_window->form().windowColors().setAll(QColor(10, 20, 30));
        QCOMPARE(m_board->palette().color(QPalette::Window), QColor(10, 20, 30));
        m_window->form().windowColors().restoreAll();
        QCOMPARE(m_board->palette().color(QPalette::Window), QColor(255, 0, 255));
    }

    void afterAGameEachFieldShowsItsFigure_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("the player's name") << "lblPlayer"
                                           << "Ann";
        QTest::newRow("this game's score, right-aligned in nine") << "edThisGame"
                                                                  << "      251";
        QTest::newRow("the average before it, four decimals in nine") << "edAvgBGm"
                                                                      << " 240.0000";
        QTest::newRow("the average now") << "edAvgAfGm"
                                         << " 245.5000";
        QTest::newRow("the score needed to lift it a point") << "edScoreNeeded"
                                                             << "      247";
        QTest::newRow("the last-ten average, unpadded") << "edAvgOverLastTen"
                                                        << "245.5000";
        QTest::newRow("the rank of this game") << "edTGRank"
                                               << "        1";
        QTest::newRow("the games played") << "edGmsPld"
                                          << "        2";
        QTest::newRow("the high game") << "edHighGm"
                                       << "      251";
        QTest::newRow("the high game's date, month first on file")
            << "edHighDt" << QStringLiteral("3/18/2026");
        QTest::newRow("the low game") << "edLowGm"
                                      << "      240";
        QTest::newRow("the low game's date") << "edLowDt" << QStringLiteral("12/17/2025");
    }

    void afterAGameEachFieldShowsItsFigure()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        writeFile("Ann.DAT", "12/17/2025|20:15| 240\r\n03/18/2026|21:40| 251\r\n");
        seat("Ann", true);
        const BoardSeen seen = openBoard();
        QVERIFY(seen.boxes.isEmpty());
        QCOMPARE(seen.text.value(name), text);
        QVERIFY(seen.shown.value(name));
        QCOMPARE(seen.focus, QStringLiteral("Button1"));
    }

    void eachFieldSaysItsFigure_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("the player") << "lblPlayer"
                                    << "Player: Ann";
        QTest::newRow("this game's score, without its padding") << "edThisGame"
                                                                << "This game score: 251";
        QTest::newRow("an average") << "edAvgBGm"
                                    << "Average before this game: 240.0000";
        QTest::newRow("the average now") << "edAvgAfGm"
                                         << "Average now: 245.5000";
        QTest::newRow("the rank") << "edTGRank"
                                  << "This game ranks: 1";
        QTest::newRow("the games played") << "edGmsPld"
                                          << "Games played: 2";
        QTest::newRow("a date") << "edLowDt"
                                << "Date of the low game: 12/17/2025";
    }

    void eachFieldSaysItsFigure()
    {
        QFETCH(QString, name);
        QFETCH(QString, spoken);
        writeFile("Ann.DAT", "12/17/2025|20:15| 240\r\n03/18/2026|21:40| 251\r\n");
        seat("Ann", true);
        QCOMPARE(openBoard().spoken.value(name), spoken);

        // The next player's board says the next player's figures.
        writeFile("Bob.DAT", "12/17/2025|20:15|  90\r\n");
        seat("Bob", false);
        const BoardSeen next = openBoard();
        QCOMPARE(next.spoken.value("lblPlayer"), QStringLiteral("Player: Bob"));
        QCOMPARE(next.spoken.value("edGmsPld"), QStringLiteral("Games played: 1"));
    }

    void figuresDependOnTheMode_data()
    {
        QTest::addColumn<bool>("gameIdle");
        QTest::addColumn<QString>("averageBefore");
        QTest::newRow("after a game its figures are shown") << true << " 240.0000";
        QTest::newRow("during a game the file's average stands first") << false << " 245.5000";
    }

    void figuresDependOnTheMode()
    {
        QFETCH(bool, gameIdle);
        QFETCH(QString, averageBefore);
        writeFile("Ann.DAT", "12/17/2025|20:15| 240\r\n03/18/2026|21:40| 251\r\n");
        seat("Ann", gameIdle);
        const BoardSeen seen = openBoard();
        QCOMPARE(seen.text.value("edAvgBGm"), averageBefore);
        for (const QString& name : AfterGameOnly)
            QVERIFY2(seen.shown.value(name) == gameIdle, qPrintable(name));
        for (const QString& name : AlwaysShown)
            QVERIFY2(seen.shown.value(name), qPrintable(name));
        QCOMPARE(seen.text.value("edGmsPld"), QStringLiteral("        2"));
        QCOMPARE(seen.figuresShown, 1);
    }

    void theBoardCheersOrGroansAfterAGameOnly_data()
    {
        QTest::addColumn<QByteArray>("history");
        QTest::addColumn<bool>("gameIdle");
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<QStringList>("played");
        const QByteArray first = "03/17/2026|20:15| 180\r\n";
        const QByteArray falling = "03/16/2026|20:15| 300\r\n03/17/2026|20:15| 200\r\n";
        const QByteArray level = "03/16/2026|20:15| 200\r\n03/17/2026|20:15| 200\r\n";
        QTest::newRow("a first game is clapped")
            << first << true << true << QStringList{"Clap (async)"};
        QTest::newRow("a falling average is groaned at")
            << falling << true << true << QStringList{"Awww (async)"};
        QTest::newRow("an average that holds is silent") << level << true << true << QStringList{};
        QTest::newRow("nothing plays during a game") << falling << false << true << QStringList{};
        QTest::newRow("nothing plays with sound off") << first << true << false << QStringList{};
    }

    void theBoardCheersOrGroansAfterAGameOnly()
    {
        QFETCH(QByteArray, history);
        QFETCH(bool, gameIdle);
        QFETCH(bool, soundOn);
        QFETCH(QStringList, played);
        writeFile("Ann.DAT", history);
        seat("Ann", gameIdle);
        if (!soundOn)
            find<QAction>(&m_window->form(), "SoundOff")->trigger();
        openBoard();
        QCOMPARE(m_window->player().played, played);
    }

    void aFirstGameShowsRankOneOfOne()
    {
        writeFile("Ann.DAT", "03/17/2026|20:15| 180\r\n");
        seat("Ann", true);
        const BoardSeen seen = openBoard();
        QCOMPARE(seen.text.value("edAvgBGm"), QStringLiteral("   0.0000"));
        QCOMPARE(seen.text.value("edAvgAfGm"), QStringLiteral(" 180.0000"));
        QCOMPARE(seen.text.value("edTGRank"), QStringLiteral("        1"));
        QCOMPARE(seen.text.value("edGmsPld"), QStringLiteral("        1"));
        QCOMPARE(seen.text.value("edHighDt"), QStringLiteral("3/17/2026"));
        QCOMPARE(seen.text.value("edLowDt"), QStringLiteral("3/17/2026"));
    }

    void datesAreTheLocalesShortOnesWithTheYearInFull_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("date");
        QTest::newRow("month first, as in the United States") << UnitedStates << "7/13/2014";
        QTest::newRow("day first with full stops")
            << QLocale(QLocale::German, QLocale::Germany) << "13.07.2014";
        QTest::newRow("year first")
            << QLocale(QLocale::Korean, QLocale::SouthKorea) << "2014. 7. 13.";
        QTest::newRow("with a quoted word after the year")
            << QLocale(QLocale::Bulgarian, QLocale::Bulgaria) << "13.07.2014 \u0433.";
        QTest::newRow("a locale that gives the year in full already")
            << QLocale(QLocale::Swedish, QLocale::Sweden) << "2014-07-13";
    }

    void datesAreTheLocalesShortOnesWithTheYearInFull()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, date);
        QLocale::setDefault(locale);
        writeFile("Ann.DAT", "07/13/2014|20:15| 240\r\n");
        seat("Ann", true);
        const BoardSeen seen = openBoard();
        QCOMPARE(seen.text.value("edHighDt"), date);
        QCOMPARE(seen.text.value("edLowDt"), date);
    }

    void aDateThatIsNoDayLeavesItsFieldEmpty()
    {
        writeFile("Ann.DAT", "02/30/2026|20:15| 300\r\n03/17/2026|20:15| 100\r\n");
        seat("Ann", true);
        const BoardSeen seen = openBoard();
        QCOMPARE(seen.text.value("edHighGm"), QStringLiteral("      300"));
        QCOMPARE(seen.text.value("edHighDt"), QString());
        QCOMPARE(seen.text.value("edLowDt"), QStringLiteral("3/17/2026"));
    }

    void withoutGamesOnFileTheBoardSaysSo_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<QByteArray>("history");
        QTest::newRow("a player without a history file") << "Bob" << QByteArray();
        QTest::newRow("a history file without lines") << "Cy" << QByteArray("");
        QTest::newRow("no player picked yet") << "" << QByteArray();
    }

    void withoutGamesOnFileTheBoardSaysSo()
    {
        QFETCH(QString, player);
        QFETCH(QByteArray, history);
        writeFile("Ann.DAT", "03/17/2026|20:15| 180\r\n");
        seat("Ann", true);
        openBoard();
        m_window->player().played.clear();

        if (!history.isNull())
            writeFile(player + ".DAT", history);
        seat(player.toStdString(), true);
        const BoardSeen seen = openBoard();
        QCOMPARE(seen.boxes, QStringList{QStringLiteral("NoGamesBox: ") + NoGames});
        QVERIFY2(seen.opened, "the board stays open until it is closed");
        QCOMPARE(seen.text.value("lblPlayer"), player);
        QVERIFY2(seen.text.value("edAvgBGm").isEmpty(), "Ann's figures are not shown for another");
        QVERIFY(seen.text.value("edHighDt").isEmpty());
        QVERIFY(m_window->player().played.isEmpty());
        QCOMPARE(seen.figuresShown, 0);
    }

    void anUnreadableHistoryIsReported()
    {
        writeFile("Bob.DAT", "03/17/2026|20:15| 180\r\n");
        seat("Bob", true);
        openBoard();
        m_window->player().played.clear();

        QVERIFY(QDir().mkdir(QStringLiteral("Ann.DAT")));
        seat("Ann", true);
        const BoardSeen seen = openBoard();
        QCOMPARE(seen.boxes.size(), 1);
        QVERIFY2(seen.boxes.first().startsWith(QStringLiteral("ErrorBox: ")),
                 qPrintable(seen.boxes.first()));
        QVERIFY2(seen.boxes.first().contains(QStringLiteral("Is a directory")),
                 qPrintable(seen.boxes.first()));
        QVERIFY2(seen.text.value("edGmsPld").isEmpty(), "Bob's figures are not shown for Ann");
        QVERIFY(m_window->player().played.isEmpty());
        QCOMPARE(seen.figuresShown, 0);
    }

    void aHistoryNobodyMayReadIsReported()
    {
        if (runningAsRoot())
            QSKIP(RootIsNotRefused);
        writeFile("Ann.DAT", "03/17/2026|20:15| 180\r\n");
        QVERIFY(QFile::setPermissions(QStringLiteral("Ann.DAT"), QFile::WriteOwner));
        seat("Ann", true);
        const BoardSeen seen = openBoard();
        QCOMPARE(seen.boxes, QStringList{QStringLiteral(
                                 "ErrorBox: Cannot read \"Ann.DAT\": Permission denied")});
        QVERIFY2(seen.text.value("edGmsPld").isEmpty(), "no figures without the games");
        QVERIFY(m_window->player().played.isEmpty());
    }

    // Records kept by the game on Windows, in Windows-1252 and with other line ends.
    void anOlderHistoryFileIsReadByItsRecords_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("a date separator beyond ASCII")
            << QByteArray("12\26717\2672025|20:15| 240\r\n03\26718\2672026|21:40| 251");
        QTest::newRow("lines ended by CR alone, the last by nothing")
            << QByteArray("12/17/2025|20:15| 240\r03/18/2026|21:40| 251");
        QTest::newRow("NUL bytes after a record")
            << QByteArray("12/17/2025|20:15| 240\0\0\n03/18/2026|21:40| 251\n", 46);
    }

    void anOlderHistoryFileIsReadByItsRecords()
    {
        QFETCH(QByteArray, content);
        writeFile("Ann.DAT", content);
        seat("Ann", true);
        const BoardSeen seen = openBoard();
        QVERIFY2(seen.boxes.isEmpty(), qPrintable(seen.boxes.join('\n')));
        QCOMPARE(seen.text.value("edThisGame"), QStringLiteral("      251"));
        QCOMPARE(seen.text.value("edAvgAfGm"), QStringLiteral(" 245.5000"));
        QCOMPARE(seen.text.value("edGmsPld"), QStringLiteral("        2"));
        QCOMPARE(seen.text.value("edHighDt"), QStringLiteral("3/18/2026"));
        QCOMPARE(seen.text.value("edLowDt"), QStringLiteral("12/17/2025"));
    }

    void thePictureIsShownWhenItCanBe_data()
    {
        QTest::addColumn<QByteArray>("picture");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("reported");
        QByteArray jpeg;
        {
            QImage face(20, 20, QImage::Format_RGB32);
            face.fill(Qt::red);
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            face.save(&buffer, "JPG");
        }
        QTest::newRow("a picture is shown") << jpeg << true << QString();
        QTest::newRow("no picture leaves the place empty") << QByteArray() << false << QString();
        QTest::newRow("a broken picture is reported")
            << QByteArray("this is no picture") << false << "Not a JPEG file";
    }

    void thePictureIsShownWhenItCanBe()
    {
        QFETCH(QByteArray, picture);
        QFETCH(bool, shown);
        QFETCH(QString, reported);
        if (!picture.isEmpty())
            writeFile("Ann.jpg", picture);
        writeFile("Ann.DAT", "03/17/2026|20:15| 180\r\n");
        seat("Ann", true);
        const BoardSeen seen = openBoard();
        QCOMPARE(seen.shown.value("imPlayer"), shown);
        QCOMPARE(seen.pictureLoaded, shown);
        QCOMPARE(seen.boxes.size(), reported.isEmpty() ? 0 : 1);
        if (!reported.isEmpty())
            QVERIFY2(seen.boxes.first().contains(reported), qPrintable(seen.boxes.first()));
        QCOMPARE(seen.text.value("edThisGame"), QStringLiteral("      180"));
    }

    void eitherWayOfClosingEndsTheBoard_data()
    {
        QTest::addColumn<CloseWith>("closeWith");
        QTest::newRow("the OK button") << CloseWith::OkButton;
        QTest::newRow("the close box") << CloseWith::CloseBox;
        QTest::newRow("Enter, for the OK button") << CloseWith::EnterKey;
        QTest::newRow("Escape") << CloseWith::EscapeKey;
    }

    void eitherWayOfClosingEndsTheBoard()
    {
        QFETCH(CloseWith, closeWith);
        writeFile("Ann.DAT", "03/17/2026|20:15| 180\r\n");
        seat("Ann", true);
        QVERIFY(openBoard(closeWith).opened);
        QVERIFY(!m_board->isVisible());
        QVERIFY2(openBoard(closeWith).opened, "the board opens again");
        QVERIFY(!m_board->isVisible());
    }
};

QTEST_MAIN(TForm4Test)
#include "TForm4Test.moc"
