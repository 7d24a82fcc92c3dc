// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComputerPlayers.h"
#include "Controls.h"
#include "ModalAnswers.h"
#include "Program.h"
#include "RecordingPlayer.h"
#include "RosterFiles.h"
#include "SettingsFile.h"
#include "Translations.h"
#include "support/FixedClock.h"
#include "support/ScriptedDice.h"

#include <QAbstractButton>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace tumbo;
using namespace tumbo::test;

namespace {

// Every word a window shows, by the control's place in the window and what the word is.
using Texts = QMap<QString, QString>;

// A child's place among its siblings: its name, or its kind and its number among its kind.
QString placeOf(const QObject* object)
{
    if (!object->objectName().isEmpty())
        return object->objectName();
    int number = 0;
    if (const QObject* parent = object->parent()) {
        for (const QObject* sibling : parent->children()) {
            if (sibling == object)
                break;
            if (sibling->metaObject() == object->metaObject() && sibling->objectName().isEmpty())
                ++number;
        }
    }
    return QStringLiteral("%1#%2")
        .arg(QString::fromLatin1(object->metaObject()->className()))
        .arg(number);
}

void keep(Texts& texts, const QString& where, const QString& what, const QString& text)
{
    if (!text.isEmpty())
        texts.insert(where + QLatin1Char(':') + what, text);
}

void gatherChart(const QChart* chart, const QString& where, Texts& texts)
{
    keep(texts, where, QStringLiteral("chart title"), chart->title());
    const QList<QAbstractSeries*> series = chart->series();
    for (qsizetype line = 0; line < series.size(); ++line)
        keep(texts, where, QStringLiteral("series %1").arg(line), series[line]->name());
    for (const QAbstractAxis* axis : chart->axes())
        keep(texts, where, QStringLiteral("axis title"), axis->titleText());
}

// The words of an object and of everything in it; the values a player gives (names, scores,
// dates) come along and are told apart later.
void gather(const QObject* object, const QString& where, Texts& texts)
{
    if (const auto* widget = qobject_cast<const QWidget*>(object)) {
        if (widget->isWindow())
            keep(texts, where, QStringLiteral("title"), widget->windowTitle());
        keep(texts, where, QStringLiteral("accessible name"), widget->accessibleName());
        keep(texts, where, QStringLiteral("tool tip"), widget->toolTip());
    }
    if (const auto* label = qobject_cast<const QLabel*>(object))
        keep(texts, where, QStringLiteral("text"), label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(object))
        keep(texts, where, QStringLiteral("text"), button->text());
    if (const auto* group = qobject_cast<const QGroupBox*>(object))
        keep(texts, where, QStringLiteral("title"), group->title());
    if (const auto* edit = qobject_cast<const QLineEdit*>(object))
        keep(texts, where, QStringLiteral("placeholder"), edit->placeholderText());
    if (const auto* menu = qobject_cast<const QMenu*>(object))
        keep(texts, where, QStringLiteral("menu"), menu->title());
    if (const auto* action = qobject_cast<const QAction*>(object))
        keep(texts, where, QStringLiteral("command"), action->text());
    if (const auto* tree = qobject_cast<const QTreeWidget*>(object)) {
        for (int column = 0; column < tree->columnCount(); ++column)
            keep(texts, where, QStringLiteral("heading %1").arg(column),
                 tree->headerItem()->text(column));
    }
    if (const auto* view = qobject_cast<const QChartView*>(object))
        gatherChart(view->chart(), where, texts);
    // The file dialog's folders are the user's, no words of the program.
    const auto* combo = qobject_cast<const QComboBox*>(object);
    if (combo != nullptr && combo->objectName() != QLatin1String("lookInCombo")) {
        for (int entry = 0; entry < combo->count(); ++entry)
            keep(texts, where, QStringLiteral("entry %1").arg(entry), combo->itemText(entry));
    }
    // Item views list the user's files and the coach's choices, and a box's entries are above.
    if (qobject_cast<const QAbstractItemView*>(object) != nullptr || combo != nullptr)
        return;
    for (const QObject* child : object->children())
        gather(child, where + QLatin1Char('/') + placeOf(child), texts);
}

Texts wordsOf(const QString& moment, const QWidget* window)
{
    Texts texts;
    gather(window, moment + QLatin1Char('/') + placeOf(window), texts);
    return texts;
}

// Whether the control's words stay within it: one line no wider, wrapped words no taller.
bool wordsFit(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty())
            return true;
        if (label->wordWrap())
            return label->heightForWidth(label->width()) <= label->height();
        return label->sizeHint().width() <= label->width();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        const QString shown = QString(button->text()).remove(QLatin1Char('&'));
        return QFontMetrics(button->font()).horizontalAdvance(shown) <= button->width() - 4;
    }
    return true;
}

// The room the board's design leaves at least between a heading and the first column's frame.
constexpr int HeadingClearance = 5;

// The shown controls of a window whose words do not fit them or that stick out of what holds
// them, and the headings left of the board that touch or run under its first column.
void gatherOverflows(const QWidget* widget, const QString& where, QSet<QString>& overflows)
{
    if (!widget->isVisible())
        return;
    if (!wordsFit(widget))
        overflows.insert(where);
    const QWidget* holder = widget->parentWidget();
    if (holder != nullptr && !widget->isWindow() &&
        qobject_cast<const QLabel*>(widget) != nullptr &&
        !holder->rect().contains(widget->geometry()))
        overflows.insert(where + QStringLiteral(" cut at the edge"));
    const QWidget* firstColumn =
        holder != nullptr ? holder->findChild<QWidget*>(QStringLiteral("P1Frame")) : nullptr;
    if (firstColumn != nullptr && qobject_cast<const QLabel*>(widget) != nullptr &&
        widget->x() < firstColumn->x() &&
        widget->geometry().adjusted(0, 0, HeadingClearance, 0).intersects(firstColumn->geometry()))
        overflows.insert(where + QStringLiteral(" touching the board"));
    for (const QObject* child : widget->children()) {
        if (const auto* inner = qobject_cast<const QWidget*>(child))
            gatherOverflows(inner, where + QLatin1Char('/') + placeOf(inner), overflows);
    }
}

QSet<QString> overflowsOf(const QString& moment, const QWidget* window)
{
    QSet<QString> overflows;
    gatherOverflows(window, moment + QLatin1Char('/') + placeOf(window), overflows);
    return overflows;
}

// What a run through the program showed.
struct Seen
{
    Texts words;
    QSet<QString> overflows;
};

// What reads the same in German: the players' names and files, the game's own name, numbers,
// addresses, and the words German took from English.
bool sameInBothLanguages(QString text)
{
    static const QRegularExpression kept(QStringLiteral(
        "https?://\\S+|\\S+@\\S+|/\\S*|\\b(Ann|Bob|Ann\\.jpg|Tumbo|TUMBO|OK|Flush|Full House|"
        "Bonus|Version|GNU GPL|HTML|Normal)\\b"));
    text.remove(QLatin1Char('&'));
    text.remove(kept);
    for (const ComputerPlayer& computer : ComputerPlayers)
        text.remove(QString::fromLatin1(computer.name));
    return !text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}")));
}

// The build's table for the coach, where the build makes one.
CoachTable::Sources coachTable()
{
    const std::string built = TUMBO_COACH_TABLE;
    return built.empty() ? CoachTable::Sources{} : CoachTable::Sources{{built}, {}};
}

// How to Play: its words, its tables' included, and the places they do not fit.
struct RulesSeen
{
    Texts words;
    QSet<QString> overflows;
};

// Whether a table's words stay within their cells: no word wider than its column, no row lower
// than its words, no heading wider than its column.
void gatherTable(const QTableWidget* table, RulesSeen& seen)
{
    const QString where = table->objectName();
    const QFontMetrics metrics(table->font());
    static const QRegularExpression space(QStringLiteral("\\s+"));
    for (int column = 0; column < table->columnCount(); ++column) {
        const QString heading = table->horizontalHeaderItem(column)->text();
        keep(seen.words, where, QStringLiteral("heading %1").arg(column), heading);
        if (QFontMetrics(table->horizontalHeader()->font()).horizontalAdvance(heading) >
            table->columnWidth(column) - 4)
            seen.overflows.insert(QStringLiteral("%1 heading %2").arg(where).arg(column));
        for (int row = 0; row < table->rowCount(); ++row) {
            const QString text = table->item(row, column)->text();
            const QString cell = QStringLiteral("%1 cell %2,%3").arg(where).arg(row).arg(column);
            keep(seen.words, where, QStringLiteral("cell %1,%2").arg(row).arg(column), text);
            for (const QString& word : text.split(space, Qt::SkipEmptyParts)) {
                if (metrics.horizontalAdvance(word) > table->columnWidth(column) - 6)
                    seen.overflows.insert(cell + QStringLiteral(": ") + word);
            }
        }
    }
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->rowHeight(row) <
            static_cast<const QAbstractItemView*>(table)->sizeHintForRow(row))
            seen.overflows.insert(QStringLiteral("%1 row %2").arg(where).arg(row));
    }
    if (table->horizontalScrollBar()->maximum() > 0 || table->verticalScrollBar()->maximum() > 0)
        seen.overflows.insert(where + QStringLiteral(" scrolls"));
}

} // namespace

// The program in German: every window, menu, hint and message it shows on the way through a game
// reads differently from the English, but for what is the same in both languages.
class GermanTranslationTest : public QObject
{
    Q_OBJECT

    RecordingPlayer m_player;
    ScriptedDice m_dice;
    FixedClock m_clock;

    // The words of every window the program shows, from its start to a game under way, each
    // window caught as it is up, and where they do not fit.
    Seen playThrough()
    {
        QTemporaryDir dir;
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        writeFile(QStringLiteral("PlayerNm.Dat"), "Ann\r\nBob\r\n");
        writeFile(QStringLiteral("Ann.DAT"), "03/16/2026|20:15| 180\r\n03/17/2026|20:15| 231\r\n");
        givePicture(QStringLiteral("Ann"));

        Seen seen;
        const auto catchWords = [&seen](const QString& moment) {
            return [&seen, moment](QWidget* window) {
                seen.words.insert(wordsOf(moment, window));
                seen.overflows.unite(overflowsOf(moment, window));
            };
        };
        const auto thenAccept = [](ModalAnswers::Answer first) {
            return [first](QWidget* window) {
                first(window);
                qobject_cast<QDialog*>(window)->accept();
            };
        };
        ModalAnswers modals;
        {
            SettingsFile settings(QStringLiteral("tumbo.conf"));
            Program program(m_player, m_dice, m_clock, settings, coachTable(),
                            {QStringLiteral(TUMBO_CHART_MODULE_DIR)});
            TForm1& main = program.mainWindow();
            const auto trigger = [&main](const char* command) {
                find<QAction>(&main, QString::fromLatin1(command))->trigger();
            };

            // The first pick closed at once: the program says how to pick later.
            modals.expect(QStringLiteral("Form2"), [&](QWidget* pick) {
                catchWords(QStringLiteral("pick"))(pick);
                qobject_cast<QDialog*>(pick)->reject();
            });
            modals.expect(QStringLiteral("PickPlayersBox"),
                          thenAccept(catchWords(QStringLiteral("no players"))));
            program.start();
            [&] { QVERIFY2(modals.settled(), qPrintable(modals.failures().join('\n'))); }();

            modals.expect(QStringLiteral("Form2"), [](QWidget* pick) {
                for (int box = 1; box <= 2; ++box) {
                    auto* combo = find<QComboBox>(pick, QStringLiteral("ComboBox%1").arg(box));
                    combo->setCurrentIndex(combo->findText(box == 1 ? "Ann" : "Bob"));
                }
                click(find(pick, QStringLiteral("btnExit")));
            });
            modals.expect(QStringLiteral("MissingPicturesBox"),
                          thenAccept(catchWords(QStringLiteral("missing pictures"))));
            m_dice.queueRoll("35361 gpggp");
            trigger("PickforPlay1");

            modals.expect(QStringLiteral("Form3"), [&](QWidget* addPlayers) {
                auto* edit = find<QLineEdit>(addPlayers, QStringLiteral("Edit1"));
                edit->setText(QStringLiteral("a/b"));
                QTest::keyClick(edit, Qt::Key_Return);
                {
                    auto* list = find<QListView>(addPlayers, QStringLiteral("ListBox1"));
                    list->setCurrentIndex(list->model()->index(0, 0));
                }
                catchWords(QStringLiteral("add players"))(addPlayers);
                click(find(addPlayers, QStringLiteral("btnChoosePicture")));
                qobject_cast<QDialog*>(addPlayers)->reject();
            });
            modals.expect(QStringLiteral("NameRefusedBox"),
                          thenAccept(catchWords(QStringLiteral("name refused"))));
            modals.expect(QStringLiteral("ChoosePictureDialog"), [&](QWidget* chooser) {
                catchWords(QStringLiteral("choose picture"))(chooser);
                qobject_cast<QDialog*>(chooser)->reject();
            });
            trigger("AddaPlayer1");

            modals.expect(QStringLiteral("Form4"), [&](QWidget* board) {
                catchWords(QStringLiteral("stat board"))(board);
                click(find(board, QStringLiteral("Button1")));
            });
            trigger("DisplayStatBoard");

            modals.expect(QStringLiteral("ScoreHistoryWindow"),
                          thenAccept(catchWords(QStringLiteral("score history"))));
            trigger("ScoreHistory1");

            modals.expect(QStringLiteral("ColorDialog1"), [&](QWidget* colours) {
                catchWords(QStringLiteral("colours"))(colours);
                qobject_cast<QDialog*>(colours)->reject();
            });
            trigger("SColor");

            modals.expect(QStringLiteral("ConfirmBox"), [&](QWidget* confirm) {
                catchWords(QStringLiteral("abandon"))(confirm);
                click(qobject_cast<QMessageBox*>(confirm)->button(QMessageBox::No));
            });
            trigger("New1");
            [&] { QVERIFY2(modals.settled(), qPrintable(modals.failures().join('\n'))); }();

            trigger("About");
            trigger("PlayOnline");
            // Without the build's table the coach would work one out, minutes in a debug build.
            if (!coachTable().files.empty()) {
                trigger("Coach");
                [&] { QTRY_VERIFY(program.coachWindow().isVisible()); }();
            }
            // The main window holds the windows over it: the board with its menus, the About
            // box, Play Online and the coach, as a turn is under way.
            catchWords(QStringLiteral("game"))(&main);

            // Both columns played to the end: each completed one opens its player's stat board
            // with this game's figures, its rank among them.
            modals.expect(QStringLiteral("Form4"), [&](QWidget* board) {
                catchWords(QStringLiteral("stat board after a game"))(board);
                click(find(board, QStringLiteral("Button1")));
            });
            modals.expect(QStringLiteral("Form4"),
                          [](QWidget* board) { click(find(board, QStringLiteral("Button1"))); });
            for (const char* row : {"Ones", "Twos", "Threes", "Fours", "Fives", "Sixes", "3K", "4K",
                                    "FH", "Fl", "Str", "Tumbo", "Dumper", "Dumper", "Dumper"}) {
                for (int seat = 1; seat <= 2; ++seat)
                    click(find(&main, QStringLiteral("P%1%2").arg(seat).arg(QLatin1String(row))));
            }
            [&] { QVERIFY2(modals.settled(), qPrintable(modals.failures().join('\n'))); }();
        }
        QDir::setCurrent(previous);
        return seen;
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_english = playThrough();
        QVERIFY(!QTest::currentTestFailed());
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        m_translations = std::make_unique<Translations>(QLocale());
        QVERIFY2(m_translations->programTranslated(), "the German translation is built in");
        m_german = playThrough();
    }
    void cleanupTestCase() { m_translations.reset(); }

    void everyWindowWasSeenInBothLanguages()
    {
        for (const char* moment : {"pick", "no players", "missing pictures", "add players",
                                   "name refused", "choose picture", "stat board", "score history",
                                   "colours", "abandon", "game", "stat board after a game"}) {
            const QString prefix = QString::fromLatin1(moment) + QLatin1Char('/');
            const auto caught = [&prefix](const Texts& texts) {
                return std::any_of(texts.keyBegin(), texts.keyEnd(), [&prefix](const QString& key) {
                    return key.startsWith(prefix);
                });
            };
            QVERIFY2(caught(m_english.words) && caught(m_german.words), moment);
        }
        QCOMPARE(m_german.words.keys(), m_english.words.keys());
    }

    void noWordIsLeftInEnglish()
    {
        QStringList english;
        for (auto text = m_english.words.cbegin(); text != m_english.words.cend(); ++text) {
            if (!sameInBothLanguages(text.value()) &&
                m_german.words.value(text.key()) == text.value())
                english << text.key() + QStringLiteral(" = ") + text.value();
        }
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
    }

    // The windows keep their design's sizes in both languages.
    void theGermanWordsFitWhereTheEnglishDo()
    {
        QStringList overflowing = (m_german.overflows - m_english.overflows).values();
        overflowing.sort();
        QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QLatin1Char('\n'))));
    }

    // How to Play, opened from the board as a player opens it, in English and in German: every
    // word translated, and the German as well within its place as the English.
    void howToPlayIsGermanAndFits()
    {
        m_translations.reset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const RulesSeen english = howToPlaySeen();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        m_translations = std::make_unique<Translations>(QLocale());
        const RulesSeen german = howToPlaySeen();

        QVERIFY(english.words.size() > 20);
        QCOMPARE(german.words.keys(), english.words.keys());
        QStringList left;
        for (auto text = english.words.cbegin(); text != english.words.cend(); ++text) {
            if (!sameInBothLanguages(text.value()) &&
                german.words.value(text.key()) == text.value())
                left << text.key() + QStringLiteral(" = ") + text.value();
        }
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
        QVERIFY2(english.overflows.isEmpty(), qPrintable(english.overflows.values().join('\n')));
        QVERIFY2(german.overflows.isEmpty(), qPrintable(german.overflows.values().join('\n')));
    }

private:
    RulesSeen howToPlaySeen()
    {
        QTemporaryDir dir;
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        RulesSeen seen;
        {
            SettingsFile settings(QStringLiteral("tumbo.conf"));
            Program program(m_player, m_dice, m_clock, settings, {}, {});
            TForm1& main = program.mainWindow();
            find<QAction>(&main, QStringLiteral("HowToPlay"))->trigger();
            auto* rules = find<QDialog>(&main, QStringLiteral("HowToPlayWindow"));
            if (QTest::qWaitForWindowExposed(rules)) {
                seen.words = wordsOf(QStringLiteral("how to play"), rules);
                seen.overflows = overflowsOf(QStringLiteral("how to play"), rules);
                for (const QTableWidget* table : rules->findChildren<QTableWidget*>())
                    gatherTable(table, seen);
            } else {
                seen.overflows.insert(QStringLiteral("How to Play was never shown"));
            }
        }
        QDir::setCurrent(previous);
        return seen;
    }

    std::unique_ptr<Translations> m_translations;
    Seen m_english;
    Seen m_german;
};

QTEST_MAIN(GermanTranslationTest)
#include "GermanTranslationTest.moc"
