// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoachWindow.h"
#include "ClickableWidgets.h"
#include "Coach.h"
#include "CoachTable.h"
#include "CoachTexts.h"
#include "Controls.h"
#include "DecisionLog.h"
#include "PlayPosition.h"
#include "TableBuilder.h"
#include "TableFile.h"
#include "Translations.h"
#include "WindowHarness.h"

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

#include <future>
#include <memory>

using namespace tumbo;
using namespace tumbo::test;

namespace {

// Thirteen turns of one seat leave Sixes and one dumper: the rest of the game is small enough
// for a table of its own, and its best choices are plain to see.
constexpr BoardRow EarlyRows[] = {
    BoardRow::Ones,   BoardRow::Twos,         BoardRow::Threes,      BoardRow::Fours,
    BoardRow::Fives,  BoardRow::ThreeOfAKind, BoardRow::FourOfAKind, BoardRow::FullHouse,
    BoardRow::Flush,  BoardRow::Straight,     BoardRow::Tumbo,       BoardRow::Dumper,
    BoardRow::Dumper,
};

// The same turns with Ones left in place of Sixes: an entry there scores 0, 1 or 2 points.
constexpr BoardRow EarlyRowsLeavingOnes[] = {
    BoardRow::Sixes,  BoardRow::Twos,         BoardRow::Threes,      BoardRow::Fours,
    BoardRow::Fives,  BoardRow::ThreeOfAKind, BoardRow::FourOfAKind, BoardRow::FullHouse,
    BoardRow::Flush,  BoardRow::Straight,     BoardRow::Tumbo,       BoardRow::Dumper,
    BoardRow::Dumper,
};
static_assert(std::size(EarlyRowsLeavingOnes) == std::size(EarlyRows));

// The locale's numbers and the program's words in its language while this lives.
class InLanguage
{
public:
    explicit InLanguage(const QLocale& locale) : m_words(locale) { QLocale::setDefault(locale); }
    ~InLanguage() { QLocale::setDefault(m_before); }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;

private:
    QLocale m_before;
    Translations m_words;
};

} // namespace

class CoachWindowTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_files;
    std::unique_ptr<strategy::Model> m_model;
    std::unique_ptr<CoachTable> m_table;
    std::unique_ptr<WindowHarness> m_window;
    CoachWindow* m_coach = nullptr;
    strategy::DecisionLog m_decisions;
    std::unique_ptr<strategy::ValueTable> m_values; // what the window's table should hold
    std::promise<void> m_computeMayEnd;

    template <typename T = QWidget> T* inCoach(const char* name)
    {
        return test::find<T>(m_coach, QString::fromLatin1(name));
    }
    Game& game() { return m_window->game(); }
    QString tableFile() const { return m_files.filePath(QStringLiteral("coach.table")); }
    QString cacheFile() const
    {
        return m_files.filePath(QStringLiteral("cache/tumbo/coach.table"));
    }

    // The wiring of the program: every move shown to the coach, its advice shown on the dice.
    void openCoach(CoachTable::Sources sources,
                   CoachTable::Compute compute = strategy::computeTable)
    {
        m_table = std::make_unique<CoachTable>(std::move(sources), std::move(compute));
        m_coach = new CoachWindow(*m_table, &m_window->form());
        m_coach->setPlaySource([this] { return strategy::playOf(game()); });
        connect(&m_window->form(), &TForm1::played, m_coach, [this] { look(); });
        connect(m_coach, &CoachWindow::rerollsAdvised, &m_window->form(),
                &TForm1::markDiceToRollAgain);
        connect(&m_window->form(), &TForm1::closing, m_coach, &QWidget::close);
        m_coach->showCoach();
        look();
    }
    void look()
    {
        if (m_coach != nullptr)
            m_coach->follow(strategy::playOf(game()), QStringLiteral("Ann"));
    }
    void waitReady()
    {
        QTRY_VERIFY_WITH_TIMEOUT(m_table->state() == CoachTable::State::Ready, 120000);
    }

    // Plays the thirteen turns, the next turn's first roll queued; the table for what is left.
    void playEarlyTurns(const char* nextFirstRoll,
                        const BoardRow (&rows)[std::size(EarlyRows)] = EarlyRows)
    {
        m_window->dice().queueRoll("12345 gpgpg");
        QVERIFY(m_window->form().seatPlayers({"Ann"}));
        game().NewGame();
        look();
        // On the first entry, so no later choice is about the doubler.
        m_window->form().btnDoublerClick();
        for (std::size_t turn = 0; turn < std::size(rows); ++turn) {
            m_window->dice().queueRoll(turn + 1 < std::size(rows) ? "12345 gpgpg" : nextFirstRoll);
            m_window->form().CellClick(1, rows[turn]);
            look();
        }
        const SeatPosition seat = game().seatPosition(1);
        m_values = std::make_unique<strategy::ValueTable>(strategy::ValueTable::fromValues(
            m_model->space(), strategy::TableBuilder(*m_model).buildFrom(seat)));
    }
    void writeTable(const QString& path)
    {
        QVERIFY(strategy::writeTableFile(path.toStdString(), *m_values, m_model->rulesFingerprint())
                    .ok());
    }
    strategy::Coach coachOfTheTest() { return strategy::Coach(*m_model, *m_values); }
    bool outlined(int die)
    {
        return m_window->find<PictureBox>(QStringLiteral("Image%1").arg(die))->outlined();
    }
    // What the coach shows while a modal window is open, as a player sees it: the number, the
    // first listed choice, and whether any die is marked to roll again.
    struct Shown
    {
        QString expected;
        int choices = 0;
        bool diceMarked = false;
    };
    Shown shown()
    {
        Shown now;
        now.expected = inCoach<QLabel>("lblExpected")->text();
        now.choices = inCoach<QTreeWidget>("lstChoices")->topLevelItemCount();
        for (int die = 1; die <= DieCount; ++die)
            now.diceMarked = now.diceMarked || outlined(die);
        return now;
    }
    // Opens a modal window over the board, as the stat board at the end of a column or a
    // question is; meanwhile runs the given moves of the game, which the coach only learns of
    // through its play source until the event ends. What the coach showed while it was open.
    Shown whileAModalWindowIsOpen(const std::function<void()>& meanwhile = {})
    {
        QDialog board(&m_window->form());
        Shown during;
        QTimer::singleShot(0, &board, [&] {
            during = shown();
            if (meanwhile)
                meanwhile();
            board.accept();
        });
        board.exec();
        return during;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        m_model = std::make_unique<strategy::Model>();
    }
    void init()
    {
        m_decisions = {};
        m_coach = nullptr;
        m_window = std::make_unique<WindowHarness>();
        m_decisions.follow(game());
        QVERIFY(m_window->showExposed());
    }
    void cleanup()
    {
        m_window.reset();
        m_table.reset();
        m_coach = nullptr;
        QFile::remove(tableFile());
        QDir(m_files.filePath(QStringLiteral("cache"))).removeRecursively();
    }

    void followsTheTurnAndMarksTheDiceToRollAgain()
    {
        playEarlyTurns("66612 gpgpg");
        writeTable(tableFile());
        openCoach({{tableFile().toStdString()}, {}});
        waitReady();

        // Three sixes with Sixes free: roll dice 4 and 5 again, outlined on the board.
        strategy::Coach coach = coachOfTheTest();
        QVERIFY(coach.startTurn(game().seatPosition(1)));
        const GameState& state = game().state();
        const auto best = coach.keepChoices(state.Dice, state.DiceColors, 2).front();
        QCOMPARE(inCoach<QLabel>("lblExpected")->text(),
                 QString::number(best.expectedFinal, 'f', 2));
        QCOMPARE(inCoach<QTreeWidget>("lstChoices")->topLevelItem(0)->text(0),
                 QStringLiteral("Roll dice 4 and 5 again"));
        QCOMPARE(inCoach<QTreeWidget>("lstChoices")->topLevelItemCount(),
                 CoachWindow::KeepChoicesShown);
        QVERIFY(!outlined(1) && !outlined(2) && !outlined(3) && outlined(4) && outlined(5));
        QCOMPARE(m_window->find(QStringLiteral("Image4"))->accessibleName(),
                 QStringLiteral("Die 4: one, pink, to roll again"));

        // A click on a listed choice is no move.
        const GamePosition before = strategy::playOf(game());
        QTreeWidget* list = inCoach<QTreeWidget>("lstChoices");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->topLevelItem(1)).center());
        QVERIFY(strategy::playOf(game()) == before);

        // The player follows the advice: five sixes, to be entered now.
        m_window->form().ImageClick(4);
        m_window->form().ImageClick(5);
        m_window->dice().queueRoll("66111 gpggg", 2);
        m_window->form().btnRollDiceClick();
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Enter the dice now"));
        QVERIFY(!outlined(4) && !outlined(5));

        // After the last roll: every cell the seat may enter, best first, with its points.
        m_window->form().ImageClick(1);
        m_window->dice().queueRoll("61111 ggggg", 1);
        m_window->form().btnRollDiceClick();
        QCOMPARE(inCoach<QLabel>("lblMoment")->text(), QStringLiteral("After the last roll"));
        QCOMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Sixes"));
        QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("30"));
        QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("Dumper"));
        QVERIFY(list->topLevelItem(0)->text(2).toDouble() >
                list->topLevelItem(1)->text(2).toDouble());
    }

    void reviewsTheColumnWhenItCompletes()
    {
        playEarlyTurns("66666 gpgpg");
        writeTable(tableFile());
        openCoach({{tableFile().toStdString()}, {}});
        waitReady();
        // The table holds the last two turns only; the review is asked of those.
        connect(&m_window->form(), &TForm1::played, m_coach, [this] {
            if (m_decisions.lastCompletedSeat() != 1)
                return;
            std::vector<strategy::Decision> lastTwo;
            for (const strategy::Decision& decision : m_decisions.decisions(1)) {
                if (decision.turn >= 14)
                    lastTwo.push_back(decision);
            }
            m_coach->showReview(QStringLiteral("Ann"), lastTwo);
        });
        // Five sixes into the Dumper first: the one costly choice of the two turns.
        m_window->dice().queueRoll("66666 gpgpg");
        m_window->form().CellClick(1, BoardRow::Dumper);
        m_window->form().CellClick(1, BoardRow::Sixes);
        QTreeWidget* review = inCoach<QTreeWidget>("lstReview");
        QVERIFY(review->isVisible());
        QCOMPARE(review->topLevelItemCount(), 1);
        QCOMPARE(review->topLevelItem(0)->text(0), QStringLiteral("14"));
        QCOMPARE(review->topLevelItem(0)->text(2), QStringLiteral("Dumper"));
        QCOMPARE(review->topLevelItem(0)->text(3), QStringLiteral("Sixes"));
        QVERIFY(inCoach<QLabel>("lblLost")->text().startsWith(
            QStringLiteral("Lost over the game: %1 points in 1 of")
                .arg(review->topLevelItem(0)->text(4))));
    }

    void theReviewCountsItsChoicesInTheLocalesWords_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("choices");
        QTest::addColumn<QString>("ending");
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("none in English") << english << 0 << " of 0 choices";
        QTest::newRow("one in English") << english << 1 << " of 1 choice";
        QTest::newRow("two in English") << english << 2 << " of 2 choices";
        QTest::newRow("none in German") << german << 0 << " von 0 Entscheidungen";
        QTest::newRow("one in German") << german << 1 << " von 1 Entscheidung";
        QTest::newRow("two in German") << german << 2 << " von 2 Entscheidungen";
    }

    void theReviewCountsItsChoicesInTheLocalesWords()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, choices);
        QFETCH(QString, ending);
        const InLanguage language(locale);
        playEarlyTurns("66666 gpgpg");
        writeTable(tableFile());
        openCoach({{tableFile().toStdString()}, {}});
        waitReady();
        m_window->dice().queueRoll("66666 gpgpg");
        m_window->form().CellClick(1, BoardRow::Dumper);
        m_window->form().CellClick(1, BoardRow::Sixes);
        // The decisions of the two turns the table holds, as many as the row counts.
        std::vector<strategy::Decision> reviewed;
        for (const strategy::Decision& decision : m_decisions.decisions(1)) {
            if (decision.turn >= 14 && static_cast<int>(reviewed.size()) < choices)
                reviewed.push_back(decision);
        }
        QCOMPARE(static_cast<int>(reviewed.size()), choices);
        m_coach->showReview(QStringLiteral("Ann"), reviewed);
        const QString lost = inCoach<QLabel>("lblLost")->text();
        QVERIFY2(lost.endsWith(ending), qPrintable(lost));
    }

    // What a screen reader hears of an entry's points before it is made.
    void theEntrysPointsAreCountedInTheLocalesWords_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("lastRoll"); // die 5 a green five, rolled again as it was
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("spoken");
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("none in English") << english << "23465 gpgpg"
                                         << "0"
                                         << ", 0 points now, ";
        QTest::newRow("one in English") << english << "12345 gpgpg"
                                        << "1"
                                        << ", 1 point now, ";
        QTest::newRow("two in English") << english << "11345 gpgpg"
                                        << "2"
                                        << ", 2 points now, ";
        QTest::newRow("none in German") << german << "23465 gpgpg"
                                        << "0"
                                        << ", jetzt 0 Punkte, ";
        QTest::newRow("one in German") << german << "12345 gpgpg"
                                       << "1"
                                       << ", jetzt 1 Punkt, ";
        QTest::newRow("two in German") << german << "11345 gpgpg"
                                       << "2"
                                       << ", jetzt 2 Punkte, ";
    }

    void theEntrysPointsAreCountedInTheLocalesWords()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, lastRoll);
        QFETCH(QString, points);
        QFETCH(QString, spoken);
        const InLanguage language(locale);
        playEarlyTurns(lastRoll.toLatin1().constData(), EarlyRowsLeavingOnes);
        writeTable(tableFile());
        openCoach({{tableFile().toStdString()}, {}});
        waitReady();
        for (int roll = 2; roll <= 3; ++roll) {
            m_window->form().ImageClick(5);
            m_window->dice().queueRoll("55555 ggggg", 1);
            m_window->form().btnRollDiceClick();
        }
        QTreeWidget* list = inCoach<QTreeWidget>("lstChoices");
        const QString ones = CoachTexts::entry(BoardRow::Ones, false);
        const QList<QTreeWidgetItem*> found = list->findItems(ones, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.front()->text(1), points);
        const QString heard = found.front()->data(0, Qt::AccessibleTextRole).toString();
        QVERIFY2(heard.startsWith(ones + spoken), qPrintable(heard));
    }

    // A table damaged in the cache is never used: the game computes another on a thread of its
    // own, shows how far it is, lets the board play on, and keeps the new table whole.
    void computesAndKeepsATableWhenTheCachedOneIsDamaged()
    {
        playEarlyTurns("66612 gpgpg");
        writeTable(cacheFile());
        QFile damaged(cacheFile());
        QVERIFY(damaged.open(QIODevice::ReadWrite));
        damaged.seek(damaged.size() / 2);
        damaged.write("damage");
        damaged.close();

        std::shared_future<void> mayEnd = m_computeMayEnd.get_future().share();
        const strategy::ValueTable values = *m_values;
        openCoach({{tableFile().toStdString()}, cacheFile().toStdString()},
                  [mayEnd, values](const strategy::Model&, const strategy::BuildOptions& options) {
                      options.progress(0.5);
                      mayEnd.wait();
                      options.progress(1.0);
                      return std::optional<strategy::ValueTable>(values);
                  });
        QTRY_VERIFY_WITH_TIMEOUT(m_table->state() == CoachTable::State::Computing, 60000);
        QCOMPARE(m_table->problem(), strategy::TableProblem::Damaged);
        QProgressBar* progress = inCoach<QProgressBar>("pbTable");
        QVERIFY(progress->isVisible());
        QTRY_COMPARE(progress->value(), 50);

        // The board plays on meanwhile.
        m_window->form().ImageClick(5);
        QVERIFY(!m_window->find(QStringLiteral("Image5"))->isVisible());

        m_computeMayEnd.set_value();
        waitReady();
        QVERIFY(!progress->isVisible());
        const strategy::TableLoad kept =
            strategy::readTableFile(cacheFile().toStdString(), *m_model);
        QVERIFY(kept.table);
        QVERIFY(kept.table->bytes() == m_values->bytes());
        QVERIFY(
            QDir(m_files.filePath(QStringLiteral("cache/tumbo"))).entryList(QDir::Files).size() ==
            1);
        QCOMPARE(inCoach<QTreeWidget>("lstChoices")->topLevelItem(0)->text(0),
                 QStringLiteral("Roll dice 4 and 5 again"));
    }

    void captionsTheExpectedScoreAndShowsEachChoiceAgainstTheBest()
    {
        playEarlyTurns("66612 gpgpg");
        writeTable(tableFile());
        openCoach({{tableFile().toStdString()}, {}});
        waitReady();

        QLabel* caption = inCoach<QLabel>("lblExpectedCaption");
        QVERIFY(caption->isVisible());
        QCOMPARE(caption->text(), QStringLiteral("Expected final score with best play from here:"));
        QTreeWidget* list = inCoach<QTreeWidget>("lstChoices");
        QCOMPARE(list->headerItem()->text(3), QStringLiteral("Against best"));
        QCOMPARE(list->topLevelItem(0)->text(3), QStringLiteral("best"));
        const double best = list->topLevelItem(0)->text(2).toDouble();
        for (int i = 1; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            const double below = item->text(3).toDouble();
            QVERIFY2(item->text(3).startsWith(QLatin1Char('-')), qPrintable(item->text(3)));
            // Each difference is told apart even where two decimals show none.
            QVERIFY(item->text(3) != QStringLiteral("-0.00"));
            QVERIFY(std::abs(item->text(2).toDouble() - best - below) <= 0.011);
        }
        // The screen reader hears every value of a row, and each cell with its column.
        const QTreeWidgetItem* second = list->topLevelItem(1);
        const QString spoken = second->data(0, Qt::AccessibleTextRole).toString();
        QVERIFY2(spoken.contains(second->text(0)) && spoken.contains(second->text(2)) &&
                     spoken.contains(second->text(3).mid(1) + QStringLiteral(" below the best")),
                 qPrintable(spoken));
        QCOMPARE(second->data(2, Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Expected final: ") + second->text(2));
        QCOMPARE(inCoach<QLabel>("lblExpected")->accessibleName(),
                 QStringLiteral("Expected final score: ") + list->topLevelItem(0)->text(2));
    }

    // Near-ties and exact ties as the coach writes them, and its numbers in the user's language.
    void writesDifferencesAndNumbersAsTheLocaleDoes_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("below");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("the best") << "en_US" << 0.0 << "best"
                                  << "best";
        QTest::newRow("alike within what the table keeps") << "en_US" << -0.00001 << "best"
                                                           << "best";
        QTest::newRow("two hundredths") << "en_US" << -0.02 << "-0.02"
                                        << "0.02 below the best";
        QTest::newRow("less than a hundredth") << "en_US" << -0.0042 << "-0.0042"
                                               << "0.0042 below the best";
        QTest::newRow("German") << "de_DE" << -1.5 << "-1,50"
                                << "1,50 below the best";
    }
    void writesDifferencesAndNumbersAsTheLocaleDoes()
    {
        QFETCH(QString, locale);
        QFETCH(double, below);
        QFETCH(QString, written);
        QFETCH(QString, spoken);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        const QString text = CoachTexts::againstBest(below);
        const QString words = CoachTexts::againstBestSpoken(below);
        const QString points = CoachTexts::points(412.8912);
        QLocale::setDefault(before);
        QCOMPARE(text, written);
        QCOMPARE(words, spoken);
        QCOMPARE(points, locale == QLatin1String("de_DE") ? QStringLiteral("412,89")
                                                          : QStringLiteral("412.89"));
    }

    void holdsItsAdviceWhileAModalWindowIsOpen()
    {
        playEarlyTurns("66612 gpgpg");
        writeTable(tableFile());
        openCoach({{tableFile().toStdString()}, {}});
        waitReady();
        const Shown advice = shown();
        QVERIFY(advice.diceMarked && advice.choices > 0);

        // A window that changes nothing: the advice comes back as it was when it closes.
        const Shown during = whileAModalWindowIsOpen();
        QCOMPARE(during.expected, QStringLiteral("waiting"));
        QCOMPARE(during.choices, 0);
        QVERIFY(!during.diceMarked);
        QCOMPARE(shown().expected, advice.expected);
        QVERIFY(shown().diceMarked);

        // One over a game that moved meanwhile, as the end of a column does: the old advice
        // does not come back; the game's next event brings the new.
        whileAModalWindowIsOpen([this] { game().ImageClick(1); });
        QCOMPARE(shown().expected, QStringLiteral("waiting"));
        QCOMPARE(shown().choices, 0);
        look();
        QVERIFY(shown().choices > 0);
        QVERIFY(shown().expected != QStringLiteral("waiting"));
        QCOMPARE(inCoach<QLabel>("lblMoment")->text(), QStringLiteral("After the first roll"));
    }

    // What a screen reader is told a control, or a cell of a list, is called.
    static QString spokenName(QObject* control)
    {
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
        return spoken != nullptr ? spoken->text(QAccessible::Name) : QStringLiteral("<none>");
    }
    static QString spokenCell(QTreeWidget* list, int row, int column)
    {
        QAccessibleTableInterface* table =
            QAccessible::queryAccessibleInterface(list)->tableInterface();
        QAccessibleInterface* cell = table != nullptr ? table->cellAt(row, column) : nullptr;
        return cell != nullptr ? cell->text(QAccessible::Name) : QStringLiteral("<none>");
    }

    // Every list of the coach and of its review is reached with Tab, and its rows with the
    // arrow keys, from the first; every value it shows, a screen reader hears.
    void everyListIsReachedByKeys()
    {
        playEarlyTurns("66666 gpgpg");
        writeTable(tableFile());
        openCoach({{tableFile().toStdString()}, {}});
        waitReady();
        m_coach->showReview(QStringLiteral("Ann"), m_decisions.decisions(1));
        QTreeWidget* choices = inCoach<QTreeWidget>("lstChoices");
        QTreeWidget* review = inCoach<QTreeWidget>("lstReview");
        QVERIFY(review->isVisible());
        QList<QWidget*> reached;
        for (QWidget* w = m_coach->nextInFocusChain(); w != m_coach; w = w->nextInFocusChain()) {
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
                reached << w;
        }
        QVERIFY(reached.contains(choices));
        QVERIFY(reached.contains(review));
        for (QTreeWidget* list : {choices, review}) {
            if (list->topLevelItemCount() < 2)
                continue;
            QCOMPARE(list->currentItem(), list->topLevelItem(0));
            QVERIFY(list->selectedItems().isEmpty());
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Down);
            QCOMPARE(list->currentItem(), list->topLevelItem(1));
        }
        QVERIFY(review->accessibleName().startsWith(QStringLiteral("Costly choices: ")));

        for (QLabel* label : m_coach->findChildren<QLabel*>()) {
            if (label->isVisible())
                QVERIFY2(spokenName(label).contains(label->text()), qPrintable(label->text()));
        }
        for (QTreeWidget* list : {choices, review}) {
            QVERIFY(list->topLevelItemCount() > 0);
            for (int row = 0; row < list->topLevelItemCount(); ++row) {
                const QTreeWidgetItem* item = list->topLevelItem(row);
                for (int column = 0; column < list->columnCount(); ++column) {
                    const QString heard = spokenCell(list, row, column);
                    QVERIFY2(heard.contains(item->text(column)), qPrintable(heard));
                    if (column == 0) {
                        // The first cell tells the whole row.
                        for (int other = 1; other < list->columnCount(); ++other) {
                            // A difference from the best is heard as how far below it lies.
                            QString value = item->text(other);
                            if (value.startsWith(QLatin1Char('-')))
                                value.remove(0, 1);
                            QVERIFY2(heard.contains(value), qPrintable(heard));
                        }
                    }
                }
            }
        }
    }

    void removesWhatAKilledTableWriteLeftBesideTheCache()
    {
        QVERIFY(QDir().mkpath(m_files.filePath(QStringLiteral("cache/tumbo"))));
        const QString leftover = cacheFile() + QStringLiteral(".a1B2c3");
        QFile file(leftover);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("TUMBOTBL");
        file.close();
        CoachTable table({{}, cacheFile().toStdString()});
        QVERIFY(!QFile::exists(leftover));
    }

    void closesWithTheBoard()
    {
        openCoach({{tableFile().toStdString()}, {}});
        QVERIFY(m_coach->isVisible());
        m_window->form().close();
        QVERIFY(!m_coach->isVisible());
    }
};

QTEST_MAIN(CoachWindowTest)
#include "CoachWindowTest.moc"
