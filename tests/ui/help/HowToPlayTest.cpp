// SPDX-License-Identifier: GPL-3.0-or-later
#include "CategoryRules.h"
#include "Controls.h"
#include "FixedLook.h"
#include "Game.h"
#include "HowToPlayWindow.h"
#include "Passage.h"
#include "RowTexts.h"
#include "Rules.h"
#include "support/FakeView.h"
#include "support/FixedClock.h"
#include "support/ScriptedDice.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace tumbo;
using namespace tumbo::test;

namespace {

using Figures = QList<int>;

// Every number a text shows, in order.
Figures numbersIn(const QString& text)
{
    Figures numbers;
    static const QRegularExpression number(QStringLiteral("\\d+"));
    for (const QRegularExpressionMatch& m : number.globalMatch(text))
        numbers << m.captured().toInt();
    return numbers;
}

DiceText dice(const char* text)
{
    DiceText d = parseDice(text);
    sortDiceDescending(d.values);
    return d;
}

int valueOf(BoardRow row, const char* text)
{
    const DiceText d = dice(text);
    return valueInRow(row, d.values, d.colors).value;
}

// A one-seat game played through the game itself, each entry on dice put on the table.
class PlayedGame
{
public:
    PlayedGame()
    {
        QDir::setCurrent(m_dir.path());
        m_game.SeatPlayers({"Ann"});
        m_game.NewGame();
    }
    ~PlayedGame() { QDir::setCurrent(m_previous); }
    PlayedGame(const PlayedGame&) = delete;
    PlayedGame& operator=(const PlayedGame&) = delete;

    Game& game() { return m_game; }
    int score(BoardRow row) const { return m_game.state().RowScores[1][row]; }
    bool over() const { return m_game.playArea().rollDice == RollDiceState::GameOver; }

    void enter(BoardRow row, const char* diceText)
    {
        const DiceText d = parseDice(diceText);
        m_game.state().Dice = d.values;
        m_game.state().DiceColors = d.colors;
        m_game.CellClicked(1, row);
        // No stat board here: a completed column is handed on at once.
        if (m_game.handOverDue())
            m_game.take(Move::next());
    }
    // Plain dice, no five of a kind, in the first row the seat may still enter.
    void enterPlainly() { enter(enterableRows(m_game.seatPosition(1)).front(), "65431 gpgpg"); }
    // Entries until the game is over, this one included.
    int turnsToTheEnd()
    {
        int turns = 0;
        while (!over() && turns < 100) {
            enterPlainly();
            ++turns;
        }
        return turns;
    }

private:
    QString m_previous = QDir::currentPath();
    QTemporaryDir m_dir;
    FakeView m_view;
    SoundGate m_sounds{m_view};
    ScriptedDice m_dice;
    FixedClock m_clock;
    Game m_game{m_view, m_sounds, m_dice, m_clock};
};

// The rolls a turn allows: the first one the game makes, then every die again until Roll
// Dice stops.
int rollsInATurn()
{
    PlayedGame played;
    Game& game = played.game();
    int rolls = 1;
    while (game.playArea().rollDiceEnabled && rolls < 100) {
        for (int die = 1; die <= DieCount; ++die)
            game.ImageClick(die);
        game.btnRollDiceClick();
        ++rolls;
    }
    return rolls;
}

// What a further five of a kind adds to the Tumbo row after the Tumbo row took `tumbo`.
int tumboBonusAfter(const char* tumbo, bool doubled)
{
    PlayedGame played;
    played.enter(BoardRow::Tumbo, tumbo);
    const int before = played.score(BoardRow::Tumbo);
    if (doubled)
        played.game().btnDoublerClick();
    played.enter(BoardRow::FourOfAKind, "55555 gpgpg");
    return played.score(BoardRow::Tumbo) - before;
}

int dumpersInAGame()
{
    PlayedGame played;
    int entries = 0;
    while (mayEnter(played.game().seatPosition(1), BoardRow::Dumper) && entries < 100) {
        played.enter(BoardRow::Dumper, "65432 gpgpg");
        ++entries;
    }
    return entries;
}

int doubledZero()
{
    PlayedGame played;
    played.game().btnDoublerClick();
    played.enter(BoardRow::Ones, "65432 gpgpg");
    return played.score(BoardRow::Ones);
}

int turnsInAGame()
{
    PlayedGame played;
    return played.turnsToTheEnd();
}

int turnsAfterAnEarlyBonus()
{
    PlayedGame played;
    played.enter(BoardRow::Sixes, "66666 gpgpg");
    return 1 + played.turnsToTheEnd();
}

ByRow<std::int32_t> upperRows(std::initializer_list<int> values)
{
    ByRow<std::int32_t> scores;
    scores.fill(0);
    int face = 1;
    for (int value : values)
        scores[face++] = value;
    return scores;
}

// The least upper total the bonus goes to, with no par.
int upperBonusThreshold()
{
    for (int total = 0; total <= 200; ++total) {
        if (columnTotals(upperRows({0, 0, 0, 0, 0, total})).bonus > 0)
            return total;
    }
    return -1;
}

// The least each upper row needs for the par bonus, the others holding five dice of theirs.
Figures parRows()
{
    Figures least;
    for (int face = 1; face <= 6; ++face) {
        for (int value = 0; value <= 5 * face; ++value) {
            ByRow<std::int32_t> scores = upperRows({5, 10, 15, 20, 25, 30});
            scores[face] = value;
            if (columnTotals(scores).parReached) {
                least << value;
                break;
            }
        }
    }
    return least;
}

int bonusWithPar()
{
    return columnTotals(upperRows({3, 6, 9, 12, 15, 18})).bonus;
}

// The figures every passage of the window must show, in order, as the game works them out.
QHash<QString, Figures> passageFigures()
{
    const int upperBonus = columnTotals(upperRows({0, 0, 0, 0, 0, upperBonusThreshold()})).bonus;
    const int bonus = tumboBonusAfter("44444 gpgpg", false);
    const int doubledBonus = tumboBonusAfter("44444 gpgpg", true);
    const int noFit = valueOf(BoardRow::Tumbo, "65431 gpgpg");
    return {
        {"lblGame", {1, MaxSeats}},
        {"lblTurn", {DieCount, rollsInATurn(), noFit}},
        {"lblRows", {}},
        {"lblTumboBonus", {bonus, doubledBonus, tumboBonusAfter("65431 gpgpg", false)}},
        {"lblDumper", {dumpersInAGame()}},
        {"lblDoubler", {doubledBonus, bonus, doubledZero()}},
        {"lblUpperBonus", {upperBonusThreshold(), upperBonus}},
        {"lblParBonus", parRows() << bonusWithPar() - upperBonus << bonusWithPar()},
        {"lblLength",
         {static_cast<int>(std::size(CategoryRows)), dumpersInAGame(), turnsInAGame()}},
        {"lblShortGame", {turnsAfterAnEarlyBonus()}},
        {"lblWinner", {}},
        {"lblKeys", {}},
    };
}

// The rows a seat enters, in board order.
QList<BoardRow> enterable()
{
    QList<BoardRow> rows;
    for (int code = 1; code <= RowCount; ++code) {
        if (isClickable(rowFromCode(code)))
            rows << rowFromCode(code);
    }
    return rows;
}

// The figures of what a row takes and how it scores.
QPair<Figures, Figures> rowFigures(BoardRow row)
{
    const int face = code(row);
    switch (row) {
    case BoardRow::ThreeOfAKind:
    case BoardRow::FourOfAKind:
    case BoardRow::FullHouse:
        return {{}, {DieCount}};
    case BoardRow::Flush:
        return {{DieCount}, {valueOf(row, "66421 ppppp"), valueOf(row, "65432 ggggg")}};
    case BoardRow::Straight:
        return {{DieCount}, {valueOf(row, "65432 gpgpg"), valueOf(row, "65432 ggggg"), DieCount}};
    case BoardRow::Tumbo:
        return {{DieCount}, {valueOf(row, "33333 gpgpg")}};
    case BoardRow::Dumper:
        return {{dumpersInAGame()}, {DieCount}};
    default:
        break;
    }
    // One die of the face scores the face.
    DiceText one = dice("11111 gpgpg");
    one.values[1] = static_cast<std::uint8_t>(face);
    for (int die = 2; die <= DieCount; ++die)
        one.values[die] = static_cast<std::uint8_t>(face == 6 ? 1 : 6);
    sortDiceDescending(one.values);
    return {{}, {valueInRow(row, one.values, one.colors).value, face}};
}

QString spokenName(QAccessibleInterface* node)
{
    return node->text(QAccessible::Name);
}

} // namespace

class HowToPlayTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<HowToPlayWindow> m_window;

    template <typename T = QWidget> T* control(const char* name)
    {
        return find<T>(m_window.get(), QString::fromLatin1(name));
    }
    QTableWidget* table(const char* name) { return control<QTableWidget>(name); }

    // What a screen reader walks through, in order: headings, passages and tables.
    void read(QAccessibleInterface* node, QList<QAccessibleInterface*>& read)
    {
        const QAccessible::Role role = node->role();
        if (role == QAccessible::Heading || role == QAccessible::StaticText ||
            role == QAccessible::Table) {
            read << node;
            return;
        }
        for (int i = 0; i < node->childCount(); ++i)
            this->read(node->child(i), read);
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        applyFixedLook();
    }

    void init()
    {
        m_window = std::make_unique<HowToPlayWindow>();
        m_window->showRules();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    void cleanup() { m_window.reset(); }

    void everyPassageShowsTheGamesOwnFigures()
    {
        const QHash<QString, Figures> expected = passageFigures();
        const QList<Passage*> passages = m_window->findChildren<Passage*>();
        QVERIFY(!passages.isEmpty());
        for (const Passage* passage : passages) {
            const QString name = passage->objectName();
            if (passage->kind() == Passage::Kind::Heading) {
                QVERIFY2(numbersIn(passage->text()).isEmpty(), qPrintable(name));
                continue;
            }
            QVERIFY2(expected.contains(name), qPrintable(name + " has no figures to check"));
            QCOMPARE(numbersIn(passage->text()), expected.value(name));
        }
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QVERIFY2(m_window->findChild<Passage*>(it.key()) != nullptr, qPrintable(it.key()));
    }

    // Each row as the board names it, what it takes and scores, and examples the rules value
    // as shown.
    void theTableExplainsEveryRowInBoardOrder()
    {
        QTableWidget* rows = table("tblRows");
        const QList<BoardRow> board = enterable();
        QCOMPARE(rows->rowCount(), board.size());
        static const QRegularExpression example(QStringLiteral(
            "^([1-6]) ([1-6]) ([1-6]) ([1-6]) ([1-6])(?:, (all green|all pink|mixed colours))?: "
            "(\\d+)$"));
        for (int r = 0; r < board.size(); ++r) {
            const BoardRow row = board[r];
            const QString where = RowTexts::caption(row);
            QCOMPARE(rows->item(r, 0)->text(), RowTexts::caption(row));
            const QPair<Figures, Figures> figures = rowFigures(row);
            QCOMPARE(numbersIn(rows->item(r, 1)->text()), figures.first);
            QCOMPARE(numbersIn(rows->item(r, 2)->text()), figures.second);

            const QStringList lines = rows->item(r, 3)->text().split(QLatin1Char('\n'));
            for (const QString& line : lines) {
                const QRegularExpressionMatch m = example.match(line);
                QVERIFY2(m.hasMatch(), qPrintable(where + ": " + line));
                DieValues values;
                for (int die = 1; die <= DieCount; ++die)
                    values[die] = static_cast<std::uint8_t>(m.captured(die).toInt());
                sortDiceDescending(values);
                const auto colours = [](std::uint8_t first, std::uint8_t others) {
                    DieValues c;
                    c.fill(others);
                    c[1] = first;
                    return c;
                };
                const QString colour = m.captured(6);
                const DieValues shown = colour == QLatin1String("all green") ? colours(Green, Green)
                                        : colour == QLatin1String("all pink")
                                            ? colours(Pink, Pink)
                                            : colours(Green, Pink);
                QCOMPARE(m.captured(7).toInt(), valueInRow(row, values, shown).value);
                // An example that names no colours must score the same in any.
                if (colour.isEmpty())
                    QCOMPARE(valueInRow(row, values, colours(Green, Green)).value,
                             valueInRow(row, values, shown).value);
            }
        }
    }

    void theKeysOfTheDiceAndTheSeatsAreTheGamesCounts()
    {
        QTableWidget* keys = table("tblKeys");
        QCOMPARE(numbersIn(keys->item(0, 0)->text()), Figures({1, DieCount}));
        const QList<QTableWidgetItem*> seats =
            keys->findItems(QStringLiteral("Alt+1 to Alt+"), Qt::MatchStartsWith);
        QCOMPARE(seats.size(), 1);
        QCOMPARE(numbersIn(seats.first()->text()), Figures({1, MaxSeats}));
    }

    // A screen reader meets the headings as headings, each followed by its passages and table,
    // and reads a table by its column headings.
    void aScreenReaderReadsTheHeadingsAndTablesInOrder()
    {
        QList<QAccessibleInterface*> nodes;
        read(QAccessible::queryAccessibleInterface(m_window.get()), nodes);
        QStringList headings;
        QStringList sequence;
        for (QAccessibleInterface* node : nodes) {
            if (node->role() == QAccessible::Heading)
                headings << spokenName(node);
            sequence << QStringLiteral("%1 %2").arg(node->role()).arg(node->object()->objectName());
        }
        QCOMPARE(headings, QStringList({"The game", "The rows", "The Tumbo bonus", "The Dumper",
                                        "The doubler", "The upper bonus and the par bonus",
                                        "The length of a game", "Who wins", "Keys"}));
        // The order on screen, top to bottom, is the order read.
        QList<const QObject*> onScreen;
        for (QAccessibleInterface* node : nodes)
            onScreen << node->object();
        QList<const QObject*> byPlace = onScreen;
        const QWidget* text = control("RulesText");
        std::stable_sort(byPlace.begin(), byPlace.end(),
                         [text](const QObject* a, const QObject* b) {
                             const auto top = [text](const QObject* o) {
                                 const auto* w = static_cast<const QWidget*>(o);
                                 return w->mapTo(text, QPoint(0, 0)).y();
                             };
                             return top(a) < top(b);
                         });
        QCOMPARE(onScreen, byPlace);
        const int rowsAt = onScreen.indexOf(table("tblRows"));
        const int rowsHeading = onScreen.indexOf(control("hdRows"));
        QVERIFY2(rowsAt > rowsHeading && rowsAt < onScreen.indexOf(control("hdTumboBonus")),
                 qPrintable(sequence.join(QLatin1Char('\n'))));
        for (QAccessibleInterface* node : nodes) {
            if (node->role() == QAccessible::StaticText)
                QVERIFY2(!spokenName(node).isEmpty(), qPrintable(node->object()->objectName()));
        }

        QAccessibleTableInterface* rows =
            QAccessible::queryAccessibleInterface(table("tblRows"))->tableInterface();
        QVERIFY(rows != nullptr);
        QCOMPARE(spokenName(QAccessible::queryAccessibleInterface(table("tblRows"))),
                 QStringLiteral("The rows"));
        QCOMPARE(rows->rowCount(), enterable().size());
        QCOMPARE(rows->columnCount(), 4);
        QAccessibleTableCellInterface* fullHouse = rows->cellAt(8, 3)->tableCellInterface();
        // The toolkit hands out new header cells; registered, it deletes them with the table.
        const QList<QAccessibleInterface*> headers = fullHouse->columnHeaderCells();
        for (QAccessibleInterface* header : headers)
            QAccessible::registerAccessibleInterface(header);
        QCOMPARE(headers.size(), 1);
        QCOMPARE(spokenName(headers.first()), QStringLiteral("For example"));
        QCOMPARE(spokenName(rows->cellAt(8, 0)), QStringLiteral("Full House"));
        QCOMPARE(spokenName(rows->cellAt(8, 3)), table("tblRows")->item(8, 3)->text());
    }

    // Tab reads on from the top in the order on screen, every stop scrolled into view, and
    // ends at Close.
    void tabReadsOnInOrderAndKeepsEachStopInView()
    {
        QWidget* focus = QApplication::focusWidget();
        QCOMPARE(focus, control("hdGame"));
        QList<QWidget*> stops;
        const QWidget* text = control("RulesText");
        const QWidget* area = control<QScrollArea>("RulesArea")->viewport();
        while (focus != nullptr && focus != control("btnClose") && stops.size() < 100) {
            stops << focus;
            // A table shows whole where the view has room for it, and always the cell the
            // arrows start from.
            QRect shown(focus->mapTo(area, QPoint(0, 0)), focus->size());
            if (const auto* table = qobject_cast<QTableWidget*>(focus)) {
                const QRect cell = table->visualItemRect(table->currentItem());
                if (shown.height() > area->height())
                    shown = QRect(table->viewport()->mapTo(area, cell.topLeft()), cell.size());
            }
            QVERIFY2(area->rect().contains(shown), qPrintable(QStringLiteral("%1 %2,%3 %4x%5 in %6")
                                                                  .arg(focus->objectName())
                                                                  .arg(shown.x())
                                                                  .arg(shown.y())
                                                                  .arg(shown.width())
                                                                  .arg(shown.height())
                                                                  .arg(area->height())));
            QTest::keyClick(focus, Qt::Key_Tab);
            focus = QApplication::focusWidget();
        }
        QCOMPARE(focus, control("btnClose"));
        QList<QWidget*> byPlace = stops;
        std::stable_sort(byPlace.begin(), byPlace.end(), [text](QWidget* a, QWidget* b) {
            return a->mapTo(text, QPoint(0, 0)).y() < b->mapTo(text, QPoint(0, 0)).y();
        });
        QCOMPARE(stops, byPlace);
        QCOMPARE(stops.size(), m_window->findChildren<Passage*>().size() + 2);
    }

    void theArrowsMoveThroughATableAndKeepTheCellInView()
    {
        QTableWidget* rows = table("tblRows");
        rows->setFocus(Qt::TabFocusReason);
        QCOMPARE(rows->currentRow(), 0);
        const QWidget* area = control<QScrollArea>("RulesArea")->viewport();
        for (int step = 1; step < rows->rowCount(); ++step)
            QTest::keyClick(rows, Qt::Key_Down);
        QTest::keyClick(rows, Qt::Key_Right);
        QCOMPARE(rows->currentRow(), rows->rowCount() - 1);
        QCOMPARE(rows->currentColumn(), 1);
        const QRect cell = rows->visualItemRect(rows->currentItem());
        QVERIFY(area->rect().contains(rows->viewport()->mapTo(area, cell.center())));
    }

    void theWindowClosesByKeyAndByButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Enter presses Close") << int(Qt::Key_Return);
        QTest::newRow("Close clicked") << 0;
    }

    void theWindowClosesByKeyAndByButton()
    {
        QFETCH(int, key);
        if (key == 0)
            click(control("btnClose"));
        else
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
        QVERIFY(!m_window->isVisible());
        m_window->showRules();
        QVERIFY(m_window->isVisible());
    }

    // The texts fit their places: no column narrower than its longest word, and the tables
    // as wide as the text beside them, never wider.
    void theTablesFitTheirWords()
    {
        for (const char* name : {"tblRows", "tblKeys"}) {
            QTableWidget* t = table(name);
            int columns = 0;
            for (int column = 0; column < t->columnCount(); ++column) {
                columns += t->columnWidth(column);
                const QFontMetrics metrics(t->font());
                for (int row = 0; row < t->rowCount(); ++row) {
                    const QString words = t->item(row, column)->text();
                    for (const QString& word :
                         words.split(QRegularExpression(QStringLiteral("\\s+")))) {
                        QVERIFY2(metrics.horizontalAdvance(word) < t->columnWidth(column) - 4,
                                 qPrintable(QStringLiteral("%1: %2").arg(name, word)));
                    }
                    const int needed = static_cast<QAbstractItemView*>(t)->sizeHintForRow(row);
                    QVERIFY2(t->rowHeight(row) >= needed, qPrintable(words));
                }
            }
            QCOMPARE(columns, t->viewport()->width());
            QVERIFY(t->width() <= control<QScrollArea>("RulesArea")->viewport()->width());
        }
    }
};

QTEST_MAIN(HowToPlayTest)
#include "HowToPlayTest.moc"
