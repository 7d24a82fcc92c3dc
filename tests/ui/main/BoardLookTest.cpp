// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardFixture.h"
#include "BoardPalette.h"
#include "ColumnFrame.h"
#include "Contrast.h"
#include "ModalHelpers.h"
#include "RowTexts.h"
#include "ScoreCellEdit.h"
#include "support/Columns.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <memory>

using namespace tumbo;
using namespace tumbo::test;

namespace {

// Checks the board window by what it shows: text contrast, fill and frame colours, the marks on
// the columns, the winner line and the score previews. Each test and each data row plays on a
// fresh fixture that init() builds and cleanup() drops. The tests drive a game through
// startGame(), enter() and playToTheEnd(), then read palettes, grabbed pixels or texts. Dice are
// written as five values and five colours, g for green and p for pink, and the dice given to
// enter() are those of the turn that follows.
struct Colours
{
    QColor text;
    QColor background;
};

// The darkest and the lightest pixel inside a control, clear of its frame.
std::pair<int, int> grayRange(QWidget* control)
{
    const QImage image = control->grab().toImage();
    // Both start at the opposite extreme, so the first pixel replaces them. An image of six pixels
    // or fewer in either direction has no inner pixel, and the result is then the pair 255 and 0,
    // darkest above lightest.
    int darkest = 255;
    int lightest = 0;
    for (int y = 3; y < image.height() - 3; ++y) {
        for (int x = 3; x < image.width() - 3; ++x) {
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
            lightest = std::max(lightest, qGray(image.pixel(x, y)));
        }
    }
    return {darkest, lightest};
}

} // namespace

// How the board looks: readable in every state of every cell, the seat to play and the winners
// marked, and what the dice would score previewed where the player asks for it.
class BoardLookTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<BoardFixture> m_board;

    // Null when the widget under that name is no ScoreCellEdit. preview() uses the result
    // unchecked, so the row must be the name of a score cell.
    ScoreCellEdit* cell(int seat, const char* row)
    {
        return qobject_cast<ScoreCellEdit*>(m_board->cell(seat, row));
    }
    QString preview(int seat, const char* row) { return cell(seat, row)->preview(); }
    // Seats count from 1, and seat 2 has its frame under the name P2Frame. A seat without a player
    // has a frame too, so its mark can be asked for.
    ColumnFrame::Mark mark(int seat)
    {
        return m_board->find<ColumnFrame>(QStringLiteral("P%1Frame").arg(seat))->mark();
    }
    QAction* previewOption() { return m_board->window().action(QStringLiteral("ScorePreview")); }

    // The colours a control's text is drawn in, as its palette has them in its present state.
    static Colours coloursOf(QWidget* control)
    {
        // Qt keeps separate colours for disabled controls. Choosing the group by hand gives a
        // closed cell its disabled colours, and an open one its active colours even while the
        // window is inactive.
        const QPalette::ColorGroup group =
            control->isEnabled() ? QPalette::Active : QPalette::Disabled;
        const QPalette& palette = control->palette();
        if (auto* edit = qobject_cast<ScoreCellEdit*>(control)) {
            // The preview stands in for the text only while the text is empty, so a used cell is
            // measured with the colour of its entry.
            const bool previewShown = edit->text().isEmpty() && !edit->preview().isEmpty();
            return {palette.color(group, previewShown ? QPalette::PlaceholderText : QPalette::Text),
                    palette.color(group, QPalette::Base)};
        }
        // A label drawn on its own background, or on the window's.
        const QWidget* background =
            control->autoFillBackground() ? control : control->parentWidget();
        return {palette.color(group, QPalette::WindowText),
                background->palette().color(group, QPalette::Window)};
    }

private slots:
    void init()
    {
        m_board = std::make_unique<BoardFixture>();
        QVERIFY(m_board->showExposed());
    }
    void cleanup() { m_board.reset(); }

    void everyTextOnTheBoardReachesFourAndAHalfToOne_data()
    {
        // The state words are read by their start and their end: "preview cursor" counts as a
        // preview state and as a cursor state. "open" and "closed" play the same moves and differ
        // in whether the control is expected to be enabled.
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("control");
        // In these moves seat 1 enters Ones and Twos and seat 2 enters Ones, so it is seat 2's
        // turn. That makes P2Fives free and open, P2Ones used and open, P1Ones used and closed,
        // P1Fives free and closed.
        QTest::newRow("a free cell of the seat to play") << "open"
                                                         << "P2Fives";
        QTest::newRow("a used cell of the seat to play") << "open"
                                                         << "P2Ones";
        QTest::newRow("a cell of a seat not playing") << "closed"
                                                      << "P1Ones";
        QTest::newRow("a free cell of a seat not playing") << "closed"
                                                           << "P1Fives";
        QTest::newRow("a total of a seat not playing, never closed") << "open"
                                                                     << "P1Grand";
        QTest::newRow("the cursor") << "cursor"
                                    << "P2Threes";
        QTest::newRow("a preview") << "preview"
                                   << "P2Fives";
        QTest::newRow("a preview under the cursor") << "preview cursor"
                                                    << "P2Fives";
        QTest::newRow("a cell at game over") << "game over"
                                             << "P1Ones";
        QTest::newRow("a name") << "open"
                                << "P1Name";
        QTest::newRow("an average") << "open"
                                    << "P2Avg";
        QTest::newRow("the current player") << "open"
                                            << "CurrPl";
        QTest::newRow("a row label") << "open"
                                     << "lblGrandTot";
        QTest::newRow("the title") << "open"
                                   << "Label1";
        QTest::newRow("the winner line") << "game over"
                                         << "lblWinner";
    }

    void everyTextOnTheBoardReachesFourAndAHalfToOne()
    {
        QFETCH(QString, state);
        QFETCH(QString, control);
        if (state == QLatin1String("game over")) {
            m_board->startGame({"Ann", "Bob"}, "12345 gpgpg");
            m_board->playToTheEnd({"12345 gpgpg", "66612 gpgpg"});
            QTRY_VERIFY(m_board->find("lblWinner")->isVisible());
        } else {
            m_board->startGame({"Ann", "Bob"}, "11234 gpgpg");
            m_board->enter(1, "Ones", "11234 gpgpg");
            m_board->enter(2, "Ones", "11234 gpgpg");
            m_board->enter(1, "Twos", "11234 gpgpg");
        }
        if (state.startsWith(QLatin1String("preview"))) {
            previewOption()->trigger();
            QTRY_VERIFY(!preview(2, "Fives").isEmpty());
        }
        if (state.endsWith(QLatin1String("cursor"))) {
            m_board->find(control)->setFocus();
            QVERIFY(m_board->find(control)->hasFocus());
        }
        QWidget* shown = m_board->find(control);
        // Guards the setup: a control that is enabled when its row says closed would be measured
        // with the wrong colours. At game over P1Ones is expected to be disabled, while the winner
        // line stays enabled.
        QCOMPARE(shown->isEnabled(), state != QLatin1String("closed") &&
                                         !(state == "game over" && control == "P1Ones"));
        const Colours colours = coloursOf(shown);
        const double ratio = contrastRatio(colours.text, colours.background);
        qInfo("%s: %s on %s, %.2f : 1", QTest::currentDataTag(), qPrintable(colours.text.name()),
              qPrintable(colours.background.name()), ratio);
        // The unrounded ratio decides. A ratio of 4.496 fails, although the message shows it as
        // 4.50.
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 : 1").arg(ratio, 0, 'f', 2)));
    }

    // The palette is what is painted: Fusion fills a cell with its palette's base colour in
    // every state.
    void cellsAreFilledWithTheirStatesColour_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<QColor>("fill");
        QTest::newRow("open") << "P2Twos" << false << board_colors::OpenCell;
        QTest::newRow("closed") << "P1Twos" << false << board_colors::ClosedCell;
        QTest::newRow("cursor") << "P2Twos" << true << board_colors::CursorCell;
    }

    void cellsAreFilledWithTheirStatesColour()
    {
        QFETCH(QString, control);
        QFETCH(bool, focused);
        QFETCH(QColor, fill);
        m_board->startGame({"Ann", "Bob"});
        // After this entry seat 2 is to play, so P2Twos is open and P1Twos closed. Both are still
        // empty, and previews are off, so no digit covers the centre pixel read below.
        m_board->enter(1, "Ones");
        QWidget* shown = m_board->find(control);
        if (focused)
            shown->setFocus();
        const QImage image = shown->grab().toImage();
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), fill);
        if (focused)
            QCOMPARE(image.pixelColor(0, image.height() / 2), board_colors::CursorFrame);
    }

    void theColumnOfTheSeatToPlayIsFramed()
    {
        m_board->startGame({"Ann", "Bob", "Cy"});
        QTRY_COMPARE(mark(1), ColumnFrame::Mark::ToPlay);
        QCOMPARE(mark(2), ColumnFrame::Mark::None);
        m_board->enter(1, "Ones");
        QTRY_COMPARE(mark(2), ColumnFrame::Mark::ToPlay);
        QCOMPARE(mark(1), ColumnFrame::Mark::None);
        QCOMPARE(mark(4), ColumnFrame::Mark::None);
        // Beneath the column, never over it: the cells take the clicks.
        auto* frame = m_board->find<ColumnFrame>(QStringLiteral("P2Frame"));
        QVERIFY(frame->isVisible());
        // From the name above to the Grand total below, the frame spans the column. The comparison
        // needs the three widgets to share a parent, as geometry() is relative to it.
        QVERIFY(frame->geometry().contains(m_board->cell(2, "Grand")->geometry()));
        QVERIFY(frame->geometry().contains(m_board->find("P2Name")->geometry()));
        // childAt() gives the topmost child at a point, so this fails as soon as the frame is
        // stacked above the cells.
        QCOMPARE(m_board->find(QStringLiteral("client"))
                     ->childAt(m_board->cell(2, "Ones")->geometry().center()),
                 m_board->cell(2, "Ones"));
    }

    void theBoardNamesTheWinnerAtGameOver_data()
    {
        QTest::addColumn<QStringList>("players");
        QTest::addColumn<QStringList>("sixes");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QList<int>>("winners");
        // In Sixes 66612 scores 3 x 6 = 18 and 12345 scores 0, which is the gap between Bob's 118
        // and the 100 that a seat with 12345 ends on.
        QTest::newRow("the higher Grand total")
            << QStringList{"Ann", "Bob"} << QStringList{"12345 gpgpg", "66612 gpgpg"}
            << "Winner: Bob with 118" << QList<int>{2};
        QTest::newRow("equal totals win together")
            << QStringList{"Ann", "Bob", "Cy"}
            << QStringList{"66612 gpgpg", "12345 gpgpg", "66612 gpgpg"}
            << "Tied for the win: Ann, Cy with 118" << QList<int>{1, 3};
        QTest::newRow("one player") << QStringList{"Ann"} << QStringList{"12345 gpgpg"}
                                    << "Winner: Ann with 100" << QList<int>{1};
    }

    // Plays a whole game, then checks the winner line, its spoken name, the announcement and the
    // column marks. The last word of the line doubles as the Grand total of the last entry, 118 in
    // "Winner: Bob with 118", so in a data row the last seat must be among the winners.
    void theBoardNamesTheWinnerAtGameOver()
    {
        QFETCH(QStringList, players);
        QFETCH(QStringList, sixes);
        QFETCH(QString, line);
        QFETCH(QList<int>, winners);
        std::vector<std::string> names;
        std::vector<std::string> sixesDice;
        for (const QString& player : players)
            names.push_back(player.toStdString());
        for (const QString& dice : sixes)
            sixesDice.push_back(dice.toStdString());
        m_board->startGame(names, "12345 gpgpg");
        QVERIFY(!m_board->find("lblWinner")->isVisible());
        m_board->playToTheEnd(sixesDice);

        auto* rollDice = m_board->find<QPushButton>("btnRollDice");
        QCOMPARE(rollDice->text(), QStringLiteral("Game Over!"));
        auto* winner = m_board->find<QLabel>("lblWinner");
        QTRY_VERIFY(winner->isVisible());
        QCOMPARE(winner->text(), line);
        QCOMPARE(BoardFixture::spokenName(winner), line);
        // After the last entry, and no roll.
        QTRY_VERIFY(m_board->announced().endsWith(
            QStringLiteral("Grand Total: %1. Game Over! %2.").arg(line.section(' ', -1), line)));
        QVERIFY(!m_board->announced().contains(QStringLiteral("Roll")));
        for (int seat = 1; seat <= MaxSeats; ++seat)
            QCOMPARE(mark(seat),
                     winners.contains(seat) ? ColumnFrame::Mark::Winner : ColumnFrame::Mark::None);
        // Clear of the play area's controls.
        for (const char* other : {"btnRollDice", "CurrPl", "lblCP", "Image4", "Image5"})
            QVERIFY(!winner->geometry().intersects(
                m_board->find(QString::fromLatin1(other))->geometry()));

        // The next game starts without them.
        m_board->window().dice().queueRoll("12345 gpgpg");
        // The new game rolls at once, so its dice are queued before the action is triggered.
        m_board->window().action(QStringLiteral("New1"))->trigger();
        QTRY_VERIFY(!winner->isVisible());
        QTRY_COMPARE(mark(1), ColumnFrame::Mark::ToPlay);
    }

    void previewsAreOffUntilChosen()
    {
        QVERIFY(!previewOption()->isChecked());
        QCOMPARE(previewOption()->text(), QStringLiteral("Show Score &Previews"));
        m_board->startGame({"Ann"}, "44456 ggggg");
        // Lets pending events run first, so a preview that comes late would be caught. These dice
        // would show 12 in Fours if previews were on.
        QTest::qWait(0);
        for (const char* row : {"Ones", "Fours", "3K", "Dumper"})
            QCOMPARE(preview(1, row), QString());
    }

    void aFreeCellPreviewsWhatTheDiceWouldScore_data()
    {
        QTest::addColumn<bool>("doubled");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("preview");
        // Scored from 44456, all green: three fours make 12, three of a kind counts the sum of the
        // dice, 4 + 4 + 4 + 5 + 6 = 23, and so does the dumper. Five dice of one colour make the
        // flush of 25. An armed doubler turns 12 into 24 and 25 into 50.
        QTest::newRow("fours") << false << "Fours"
                               << "12";
        QTest::newRow("three of a kind") << false << "3K"
                                         << "23";
        QTest::newRow("a flush") << false << "Fl"
                                 << "25";
        // A free cell that would score nothing previews 0, which differs from the empty preview of
        // a used cell.
        QTest::newRow("nothing in Ones") << false << "Ones"
                                         << "0";
        QTest::newRow("the dumper") << false << "Dumper"
                                    << "23";
        QTest::newRow("fours doubled") << true << "Fours"
                                       << "24";
        QTest::newRow("a flush doubled") << true << "Fl"
                                         << "50";
        QTest::newRow("a used cell shows its entry only") << false << "Sixes"
                                                          << "";
    }

    void aFreeCellPreviewsWhatTheDiceWouldScore()
    {
        QFETCH(bool, doubled);
        QFETCH(QString, row);
        // This local hides the member function preview(), hence the calls on the cell itself
        // below.
        QFETCH(QString, preview);
        previewOption()->trigger();
        m_board->startGame({"Ann", "Bob"}, "11111 gpgpg");
        // Both seats use up Sixes on 11111 for a 0, and seat 1 then holds 44456. The doubler is
        // armed after that, so it belongs to the turn being previewed.
        m_board->enter(1, "Sixes", "11111 gpgpg");
        m_board->enter(2, "Sixes", "44456 ggggg");
        if (doubled)
            click(m_board->find("btnDoubler"));
        ScoreCellEdit* shown = cell(1, qPrintable(row));
        QTRY_COMPARE(shown->preview(), preview);
        // Never read back as an entry: not its text, not what a screen reader reads as its text.
        QCOMPARE(shown->text(), row == QLatin1String("Sixes") ? QStringLiteral("0") : QString());
        QCOMPARE(BoardFixture::spokenText(shown), shown->text());
        if (!preview.isEmpty())
            QCOMPARE(BoardFixture::spokenName(shown),
                     QStringLiteral("Seat 1, %1: empty, would score %2")
                         .arg(RowTexts::caption(rowNamed(row.toStdString())), preview));
        // The seat that is not playing previews nothing.
        QCOMPARE(cell(2, qPrintable(row))->preview(), QString());
    }

    void aPreviewIsDrawnInGreyItalicsNeverAsAnEntry()
    {
        previewOption()->trigger();
        m_board->startGame({"Ann"}, "44456 ggggg");
        // With one player the turn comes straight back to Ann, so an entry in Fours and a preview
        // in 3K can be compared side by side.
        m_board->enter(1, "Fours", "44456 ggggg");
        QTRY_COMPARE(preview(1, "3K"), QStringLiteral("23"));
        const auto [previewDarkest, previewLightest] = grayRange(cell(1, "3K"));
        const auto [entryDarkest, entryLightest] = grayRange(cell(1, "Fours"));
        QVERIFY2(entryDarkest < 40, "an entry is black");
        // Allows eight grey levels of slack below the preview colour. The next check asks for 60
        // levels between darkest and lightest, because an empty cell would pass this one.
        QVERIFY2(previewDarkest >= qGray(board_colors::PreviewText.rgb()) - 8,
                 qPrintable(QStringLiteral("a preview is grey, darkest %1").arg(previewDarkest)));
        QVERIFY2(previewDarkest < previewLightest - 60, "and is drawn at all");
    }

    void previewsFollowTheTurnAndStopWhenNoTurnIsUnderWay()
    {
        previewOption()->trigger();
        m_board->startGame({"Ann", "Bob"}, "44456 ggggg");
        QTRY_COMPARE(preview(1, "Fours"), QStringLiteral("12"));
        m_board->enter(1, "Fours", "66611 ppppp");
        // Bob holds 66611: three sixes make 18 and the full house 30. Ann's preview is gone, as
        // her turn is over.
        QTRY_COMPARE(preview(2, "Sixes"), QStringLiteral("18"));
        QCOMPARE(preview(1, "Fives"), QString());
        QCOMPARE(preview(2, "FH"), QStringLiteral("30"));

        // Switching off and on within one turn clears the previews and brings them back for the
        // same dice, without a new roll.
        previewOption()->trigger();
        QTRY_COMPARE(preview(2, "Sixes"), QString());
        previewOption()->trigger();
        QTRY_COMPARE(preview(2, "Sixes"), QStringLiteral("18"));
    }

    void noPreviewOnceTheGameIsOver()
    {
        previewOption()->trigger();
        m_board->startGame({"Ann"}, "12345 gpgpg");
        // Seen first, so that the empty previews at the end are not just previews that never came.
        QTRY_COMPARE(preview(1, "Str"), QStringLiteral("40"));
        m_board->playToTheEnd({"12345 gpgpg"});
        QTRY_VERIFY(m_board->find("lblWinner")->isVisible());
        for (int code = 1; code <= RowCount; ++code)
            QCOMPARE(cell(1, rowInfo(rowFromCode(code)).suffix)->preview(), QString());
    }
};

QTEST_MAIN(BoardLookTest)
#include "BoardLookTest.moc"
