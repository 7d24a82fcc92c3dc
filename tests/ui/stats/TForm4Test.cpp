// SPDX-License-Identifier: GPL-3.0-or-later
#include "TForm4.h"
#include "Controls.h"
#include "StatBoardWatch.h"
#include "TForm1.h"
#include "TestPictures.h"
#include "Translations.h"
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
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtTest>

#include <algorithm>
#include <functional>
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
    // Whether the control's words show whole: a caption's letters within it, ink and all, and
    // a field's figure within the room its frame leaves (its padding may scroll away).
    static bool wordsAreWhole(const QWidget* control)
    {
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            if (label->text().isEmpty())
                return true;
            const QFontMetrics metrics(label->font());
            const QRect ink = metrics.boundingRect(label->text());
            const int advance = metrics.horizontalAdvance(label->text());
            const int needed = std::max(advance, ink.right() + 1) - std::min(0, ink.left());
            return needed <= label->contentsRect().width() &&
                   label->sizeHint().width() <= label->width();
        }
        if (const auto* field = qobject_cast<const QLineEdit*>(control)) {
            QStyleOptionFrame frame;
            frame.initFrom(field);
            frame.lineWidth =
                field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, field);
            const QRect room =
                field->style()->subElementRect(QStyle::SE_LineEditContents, &frame, field);
            // Qt's own margin inside the contents, on either side.
            constexpr int TextMargin = 2;
            return QFontMetrics(field->font()).horizontalAdvance(field->text().trimmed()) <=
                   room.width() - 2 * TextMargin;
        }
        if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            const QString shown = QString(button->text()).remove(QLatin1Char('&'));
            return QFontMetrics(button->font()).horizontalAdvance(shown) <= button->width() - 4;
        }
        return true;
    }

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

    BoardSeen openBoard(CloseWith closeWith = CloseWith::OkButton,
                        const std::function<void()>& whileOpen = {})
    {
        return watchBoard(
            m_board, [this] { m_board->showBoard(m_player, m_mode); }, closeWith, whileOpen);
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

    // What a picture file can be; each is opened twice, as a board opened at each turn would.
    void picturesCostTheFrameAndAreReportedOncePerFile_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("shownSize");  // empty: no picture shown
        QTest::addColumn<QString>("reported"); // at the first opening only; empty: none
        QTest::newRow("a photo is decoded near the size of its frame")
            << "Ann"
            << "photo" << QSize(144, 144) << QString();
        QTest::newRow("a 150-byte header claiming 8192 x 8192 costs an eighth of it")
            << "Ann"
            << "header" << QSize(1024, 1024) << QString();
        QTest::newRow("a broken picture is reported at the first opening alone")
            << "Ann"
            << "broken" << QSize() << "Not a JPEG file";
        QTest::newRow("a pipe in the picture's place is no picture")
            << "Ann"
            << "fifo" << QSize() << QString();
        QTest::newRow("a folder in the picture's place is no picture")
            << "Ann"
            << "folder" << QSize() << QString();
        QTest::newRow("a name that Qt would take for one of its resources")
            << ":Ann"
            << "photo" << QSize(144, 144) << QString();
    }

    void picturesCostTheFrameAndAreReportedOncePerFile()
    {
        QFETCH(QString, player);
        QFETCH(QString, kind);
        QFETCH(QSize, shownSize);
        QFETCH(QString, reported);
        // "./": Qt would take ":Ann.jpg" for one of its resources.
        const QString file = QStringLiteral("./") + player + QStringLiteral(".jpg");
        if (kind == "photo")
            writeFile(file,
                      encodeJpeg(1152, 1152, 3, JCS_RGB, [](int x, int y, unsigned char* rgb) {
                          rgb[0] = static_cast<unsigned char>(x);
                          rgb[1] = static_cast<unsigned char>(y);
                          rgb[2] = 90;
                      }));
        else if (kind == "header")
            writeFile(file, emptyScansJpeg(8192, 8192, 3, false));
        else if (kind == "broken")
            writeFile(file, "this is no picture");
        else
            QVERIFY(putNonPicture(kind, file));
        writeFile(QStringLiteral("./") + player + QStringLiteral(".DAT"),
                  "03/17/2026|20:15| 180\r\n");
        seat(player.toStdString(), true);

        for (const bool first : {true, false}) {
            const BoardSeen seen = openBoard();
            const QPixmap shown = find<QLabel>(m_board, "imPlayer")->pixmap();
            QCOMPARE(seen.shown.value("imPlayer"), !shownSize.isEmpty());
            QCOMPARE(seen.pictureLoaded ? shown.size() : QSize(), shownSize);
            if (first && !reported.isEmpty()) {
                QCOMPARE(seen.boxes.size(), 1);
                QVERIFY2(seen.boxes.first().contains(reported), qPrintable(seen.boxes.first()));
            } else {
                QVERIFY2(seen.boxes.isEmpty(), qPrintable(seen.boxes.join('\n')));
            }
            QCOMPARE(seen.text.value("edThisGame"), QStringLiteral("      180"));
        }
    }

    void aPictureChangedBetweenOpeningsShowsItsNewSelf()
    {
        writeFile("Ann.DAT", "03/17/2026|20:15| 180\r\n");
        seat("Ann", true);
        writeFile("Ann.jpg", "this is no picture");
        QCOMPARE(openBoard().boxes.size(), 1);

        // Written anew under another inode, as Choose Picture replaces a picture.
        QVERIFY(QFile::remove("Ann.jpg"));
        writeFile("Ann.jpg", encodeJpeg(64, 64, 1, JCS_GRAYSCALE,
                                        [](int, int, unsigned char* grey) { *grey = 200; }));
        const BoardSeen mended = openBoard();
        QVERIFY2(mended.boxes.isEmpty(), qPrintable(mended.boxes.join('\n')));
        QVERIFY(mended.pictureLoaded);
        QVERIFY(mended.shown.value("imPlayer"));
    }

    // Every word on the board is whole in its control, and no control runs into another or out
    // of the window: the stand-in faces and the German words run wider than the board was drawn
    // for.
    void noWordsOfTheBoardAreCut_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("gameIdle");
        QTest::newRow("after a game") << UnitedStates << true;
        QTest::newRow("during a game") << UnitedStates << false;
        QTest::newRow("in German after a game")
            << QLocale(QLocale::German, QLocale::Germany) << true;
    }

    void noWordsOfTheBoardAreCut()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, gameIdle);
        QLocale::setDefault(locale);
        // Before the board makes its controls, which it does when first shown.
        const Translations words(locale);
        writeFile("Ann.DAT", "12/17/2025|20:15| 240\r\n03/18/2026|21:40| 251\r\n");
        seat("Ann", gameIdle);
        QStringList cut;
        openBoard(CloseWith::OkButton, [this, &cut] {
            QList<QWidget*> shown;
            for (QWidget* control : m_board->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (control->isVisible())
                    shown << control;
            }
            for (QWidget* control : shown) {
                const QString name = control->objectName();
                if (!m_board->rect().contains(control->geometry()))
                    cut << name + " leaves the window";
                for (QWidget* other : shown) {
                    if (other != control && other->geometry().intersects(control->geometry()))
                        cut << name + " runs into " + other->objectName();
                }
                if (!wordsAreWhole(control))
                    cut << name + " cuts its words";
            }
        });
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    }

    // The caption after the count of games takes the count's number; a board opened before,
    // for a player of one game, leaves nothing of its caption behind.
    void theGamesPlayedAreCountedInTheLocalesWords_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QByteArray>("history"); // null: none on file
        QTest::addColumn<QString>("caption");
        const QLocale german(QLocale::German, QLocale::Germany);
        const QByteArray one = "12/17/2025|20:15| 240\r\n";
        const QByteArray two = one + "03/18/2026|21:40| 251\r\n";
        QTest::newRow("none in English") << UnitedStates << QByteArray() << "games played";
        QTest::newRow("one in English") << UnitedStates << one << "game played";
        QTest::newRow("two in English") << UnitedStates << two << "games played";
        QTest::newRow("none in German") << german << QByteArray() << "Spiele";
        QTest::newRow("one in German") << german << one << "Spiel";
        QTest::newRow("two in German") << german << two << "Spiele";
    }

    void theGamesPlayedAreCountedInTheLocalesWords()
    {
        QFETCH(QLocale, locale);
        QFETCH(QByteArray, history);
        QFETCH(QString, caption);
        QLocale::setDefault(locale);
        const Translations words(locale);
        writeFile("Bob.DAT", "12/17/2025|20:15| 180\r\n");
        seat("Bob", false);
        QCOMPARE(openBoard().text.value("Label9"),
                 QString(locale == UnitedStates ? "game played" : "Spiel"));
        if (!history.isNull())
            writeFile("Ann.DAT", history);
        seat("Ann", false);
        const BoardSeen seen = openBoard();
        QVERIFY(seen.shown.value("Label9"));
        QCOMPARE(seen.text.value("Label9"), caption);
    }

    void averagesTakeTheLocalesDecimalPoint()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        writeFile("Ann.DAT", "12/17/2025|20:15| 240\r\n03/18/2026|21:40| 251\r\n");
        seat("Ann", true);
        const BoardSeen seen = openBoard();
        QCOMPARE(seen.text.value("edAvgBGm"), QStringLiteral(" 240,0000"));
        QCOMPARE(seen.text.value("edAvgAfGm"), QStringLiteral(" 245,5000"));
        QCOMPARE(seen.text.value("edAvgOverLastTen"), QStringLiteral("245,5000"));
        QCOMPARE(seen.spoken.value("edAvgAfGm"), QStringLiteral("Average now: 245,5000"));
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
