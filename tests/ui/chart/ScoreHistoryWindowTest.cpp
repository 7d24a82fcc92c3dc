// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreHistoryWindow.h"
#include "Controls.h"
#include "DrawnPoints.h"
#include "ModalHelpers.h"
#include "Translations.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QLineSeries>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScatterSeries>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QtTest>

#include <memory>

using namespace tumbo;
using namespace tumbo::test;

namespace {

using Points = QList<QPointF>;

void writeHistory(const QString& file, const QByteArray& content)
{
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(content), content.size());
}

// Twelve games a day apart from 13 July 2014, the second line's score damaged.
QByteArray twelveLines()
{
    const int scores[] = {240, -1, 251, 300, 12, 180, 181, 182, 183, 184, 185, 186};
    QByteArray content;
    for (int line = 0; line < 12; ++line) {
        const QByteArray score = scores[line] < 0
                                     ? QByteArray(" 2x5")
                                     : QByteArray::number(scores[line]).rightJustified(4);
        content += QStringLiteral("07/%1/2014|20:15|").arg(13 + line).toLatin1() + score + "\r\n";
    }
    return content;
}

// A line's points with their averages cut to four decimals, as the figures are.
Points rounded(const Points& points)
{
    Points cut;
    for (const QPointF& point : points)
        cut.append(QPointF(point.x(), std::round(point.y() * 10000) / 10000));
    return cut;
}

Points gamesOneTo(const QList<double>& values)
{
    Points points;
    for (qsizetype game = 0; game < values.size(); ++game)
        points.append(QPointF(static_cast<double>(game + 1), values[game]));
    return points;
}

} // namespace

class ScoreHistoryWindowTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_previousDir;
    std::unique_ptr<QWidget> m_parent;
    QPointer<ScoreHistoryWindow> m_window;

    QChart* chart() { return find<QChartView>(m_window, QStringLiteral("chartView"))->chart(); }
    template <typename Series> Series* series(const QString& name)
    {
        for (QAbstractSeries* one : chart()->series()) {
            if (one->name() == name)
                return qobject_cast<Series*>(one);
        }
        return nullptr;
    }
    Points pointsOf(const QString& name)
    {
        auto* line = series<QXYSeries>(name);
        return line != nullptr ? line->points() : Points{};
    }
    QCategoryAxis* gamesAxis()
    {
        return qobject_cast<QCategoryAxis*>(chart()->axes(Qt::Horizontal).value(0));
    }
    // The score axis's labels from the bottom up, as its "%d" format writes each tick's value.
    QStringList scoreLabels()
    {
        auto* axis = qobject_cast<QValueAxis*>(chart()->axes(Qt::Vertical).value(0));
        if (axis == nullptr)
            return {};
        QList<double> ticks;
        if (axis->tickType() == QValueAxis::TicksDynamic) {
            const double step = axis->tickInterval();
            const double anchor = axis->tickAnchor();
            for (double tick = anchor + std::ceil((axis->min() - anchor) / step) * step;
                 tick <= axis->max() + step * 1e-9; tick += step)
                ticks << tick;
        } else {
            for (int tick = 0; tick < axis->tickCount(); ++tick)
                ticks << axis->min() + tick * (axis->max() - axis->min()) / (axis->tickCount() - 1);
        }
        QStringList labels;
        for (const double tick : ticks)
            labels << QString::asprintf(qPrintable(axis->labelFormat()), qint64(tick));
        return labels;
    }
    QString spokenChart()
    {
        return find<QChartView>(m_window, QStringLiteral("chartView"))->accessibleName();
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init()
    {
        QVERIFY(m_dir.isValid());
        m_previousDir = QDir::currentPath();
        QVERIFY(QDir(m_dir.path()).removeRecursively());
        QVERIFY(QDir().mkpath(m_dir.path()));
        QVERIFY(QDir::setCurrent(m_dir.path()));
        m_parent = std::make_unique<QWidget>();
        m_window = new ScoreHistoryWindow(m_parent.get());
    }
    void cleanup()
    {
        m_parent.reset();
        QDir::setCurrent(m_previousDir);
    }

    void aSmallHistoryIsChartedGameByGame()
    {
        writeHistory(QStringLiteral("Ann.DAT"), twelveLines());
        QVERIFY(m_window->load("Ann"));

        QCOMPARE(chart()->title(), QStringLiteral("Score History of Ann"));
        QCOMPARE(pointsOf(QStringLiteral("Score")),
                 gamesOneTo({240, 251, 300, 12, 180, 181, 182, 183, 184, 185, 186}));
        QCOMPARE(rounded(pointsOf(QStringLiteral("Running average"))),
                 gamesOneTo({240, 245.5, 263.6667, 200.75, 196.6, 194, 192.2857, 191.125, 190.3333,
                             189.8, 189.4545}));
        // From the tenth game the last ten lines, the damaged one among them at first.
        QCOMPARE(rounded(pointsOf(QStringLiteral("Average of the last ten games"))),
                 gamesOneTo({240, 245.5, 263.6667, 200.75, 196.6, 194, 192.2857, 191.125, 190.3333,
                             165.8, 184.4}));
        QCOMPARE(pointsOf(QStringLiteral("High game")), (Points{{3, 300}}));
        QCOMPARE(pointsOf(QStringLiteral("Low game")), (Points{{4, 12}}));

        QCategoryAxis* games = gamesAxis();
        QVERIFY(games != nullptr);
        QCOMPARE(games->categoriesLabels(), (QStringList{"7/13/2014", "7/16/2014", "7/18/2014",
                                                         "7/20/2014", "7/22/2014", "7/24/2014"}));
        QCOMPARE(games->endValue(QStringLiteral("7/16/2014")), 3.0);
        QCOMPARE(games->endValue(QStringLiteral("7/24/2014")), 11.0);
        auto* scores = qobject_cast<QValueAxis*>(chart()->axes(Qt::Vertical).value(0));
        QVERIFY(scores != nullptr);
        QVERIFY(scores->min() < 12 && scores->max() > 300);

        QCOMPARE(find<QChartView>(m_window, QStringLiteral("chartView"))->accessibleName(),
                 QStringLiteral("Score history of Ann: 11 games, high game 300, low game 12, "
                                "average 189.4545"));
    }

    void oneGameStandsAlone()
    {
        writeHistory(QStringLiteral("Bob.DAT"), "12/31/1999|23:59| 250\r\n");
        QVERIFY(m_window->load("Bob"));
        QCOMPARE(pointsOf(QStringLiteral("Score")), (Points{{1, 250}}));
        QCOMPARE(pointsOf(QStringLiteral("High game")), (Points{{1, 250}}));
        QCOMPARE(pointsOf(QStringLiteral("Low game")), (Points{{1, 250}}));
        QCOMPARE(gamesAxis()->categoriesLabels(), QStringList{"12/31/1999"});
        QCOMPARE(gamesAxis()->min(), 0.5);
        QCOMPARE(gamesAxis()->max(), 1.5);
    }

    void anotherPlayerReplacesTheChart()
    {
        writeHistory(QStringLiteral("Ann.DAT"), twelveLines());
        writeHistory(QStringLiteral("Bob.DAT"), "12/31/1999|23:59| 250\r\n");
        QVERIFY(m_window->load("Ann"));
        QVERIFY(m_window->load("Bob"));
        QCOMPARE(chart()->series().size(), 5);
        QCOMPARE(chart()->axes().size(), 2);
        QCOMPARE(pointsOf(QStringLiteral("Score")), (Points{{1, 250}}));
    }

    void aLongHistoryIsDrawnReducedWithItsExtremes()
    {
        QByteArray content;
        const int games = 200'000;
        for (int game = 0; game < games; ++game) {
            const int score = game == 123'457 ? 1234 : game == 7 ? 3 : 150 + game % 97;
            content += "01/02/2003|04:05|" + QByteArray::number(score).rightJustified(4) + "\r\n";
        }
        writeHistory(QStringLiteral("Cy.DAT"), content);
        QVERIFY(m_window->load("Cy"));

        for (const char* name : {"Score", "Running average", "Average of the last ten games"}) {
            const Points points = pointsOf(QString::fromLatin1(name));
            QVERIFY2(points.size() <= qsizetype(MaxDrawnPoints), name);
            QCOMPARE(points.first().x(), 1.0);
            QCOMPARE(points.last().x(), double(games));
        }
        const Points scores = pointsOf(QStringLiteral("Score"));
        QVERIFY(scores.contains(QPointF(123'458, 1234)));
        QVERIFY(scores.contains(QPointF(8, 3)));
        QCOMPARE(pointsOf(QStringLiteral("High game")), (Points{{123'458, 1234}}));
        QCOMPARE(pointsOf(QStringLiteral("Low game")), (Points{{8, 3}}));
        // Every game of the one date: the date once.
        QCOMPARE(gamesAxis()->categoriesLabels(), QStringList{"1/2/2003"});
    }

    void scoreLabelsNeverRepeat_data()
    {
        QTest::addColumn<QByteArray>("history");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("one game") << QByteArray("07/13/2014|20:15|  39\r\n") << 39 << 39;
        QTest::newRow("one game of a point") << QByteArray("07/13/2014|20:15|   1\r\n") << 1 << 1;
        QTest::newRow("one game of nought") << QByteArray("07/13/2014|20:15|   0\r\n") << 0 << 0;
        QTest::newRow("two games a point apart")
            << QByteArray("07/13/2014|20:15|  37\r\n07/14/2014|20:15|  38\r\n") << 37 << 38;
        QTest::newRow("a wide range") << twelveLines() << 12 << 300;
    }

    void scoreLabelsNeverRepeat()
    {
        QFETCH(QByteArray, history);
        QFETCH(int, low);
        QFETCH(int, high);
        writeHistory(QStringLiteral("Ann.DAT"), history);
        QVERIFY(m_window->load("Ann"));
        const QStringList labels = scoreLabels();
        QVERIFY2(labels.size() >= 2, qPrintable(labels.join(", ")));
        QVERIFY2(labels.size() <= 12, qPrintable(labels.join(", ")));
        QVERIFY2(QSet<QString>(labels.begin(), labels.end()).size() == labels.size(),
                 qPrintable(labels.join(", ")));
        QVERIFY2(labels.first().toInt() <= low && labels.last().toInt() >= high,
                 qPrintable(labels.join(", ")));
        QVERIFY2(labels.first().toInt() >= 0, "no scores below nought");
    }

    void theDescriptionCountsGamesInTheLocalesWords_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QByteArray>("history");
        QTest::addColumn<QString>("description");
        const QLocale german(QLocale::German, QLocale::Germany);
        const QByteArray one = "07/13/2014|20:15| 240\r\n";
        const QByteArray two = one + "07/14/2014|20:15| 251\r\n";
        QTest::newRow("one game in German")
            << german << one
            << "Punkteverlauf von Ann: 1 Spiel, bestes Spiel 240, schwächstes Spiel 240, "
               "Schnitt 240,0000";
        QTest::newRow("two games in German")
            << german << two
            << "Punkteverlauf von Ann: 2 Spiele, bestes Spiel 251, schwächstes Spiel 240, "
               "Schnitt 245,5000";
        QTest::newRow("one game in English")
            << QLocale(QLocale::English, QLocale::UnitedStates) << one
            << "Score history of Ann: 1 game, high game 240, low game 240, average 240.0000";
        QTest::newRow("two games in English")
            << QLocale(QLocale::English, QLocale::UnitedStates) << two
            << "Score history of Ann: 2 games, high game 251, low game 240, average 245.5000";
        // A language the game has no words for shows the English ones, counted as English.
        QTest::newRow("one game in a language without a translation")
            << QLocale(QLocale::French, QLocale::France) << one
            << "Score history of Ann: 1 game, high game 240, low game 240, average 240,0000";
    }

    void theDescriptionCountsGamesInTheLocalesWords()
    {
        QFETCH(QLocale, locale);
        QFETCH(QByteArray, history);
        QFETCH(QString, description);
        QLocale::setDefault(locale);
        const Translations words(locale);
        writeHistory(QStringLiteral("Ann.DAT"), history);
        QVERIFY(m_window->load("Ann"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(spokenChart(), description);
    }

    void withNothingToChartTheStatBoardsMessageShows_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<QByteArray>("history"); // null: no file; "dir": a folder in its place
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        const QString noGames =
            QStringLiteral("There are no games on file for which to provide statistics. Check "
                           "back after you complete a game.");
        QTest::newRow("no history file") << "Ann" << QByteArray() << "NoGamesBox" << noGames;
        QTest::newRow("an empty history") << "Ann" << QByteArray("") << "NoGamesBox" << noGames;
        QTest::newRow("lines without a valid score")
            << "Ann" << QByteArray("07/13/2014|20:15| 2x5\r\n\r\n") << "NoGamesBox" << noGames;
        QTest::newRow("no player yet") << "" << QByteArray() << "NoGamesBox" << noGames;
        QTest::newRow("a history that cannot be read") << "Ann" << QByteArray("dir") << "ErrorBox"
                                                       << "Cannot read \"Ann.DAT\": Is a directory";
    }

    void withNothingToChartTheStatBoardsMessageShows()
    {
        QFETCH(QString, player);
        QFETCH(QByteArray, history);
        QFETCH(QString, box);
        QFETCH(QString, text);
        if (history == "dir")
            QVERIFY(QDir().mkdir(QStringLiteral("Ann.DAT")));
        else if (!history.isNull())
            writeHistory(QStringLiteral("Ann.DAT"), history);

        QString seenBox;
        QString seenText;
        QWidget* over = nullptr;
        WhenModalOpens message(WhenModalOpens::a<QMessageBox>(), [&](QWidget* modal) {
            seenBox = modal->objectName();
            seenText = qobject_cast<QMessageBox*>(modal)->text();
            over = modal->parentWidget();
            qobject_cast<QMessageBox*>(modal)->accept();
        });
        m_window->showHistory(player.toStdString());
        QVERIFY(message.opened());
        QCOMPARE(seenBox, box);
        QCOMPARE(seenText, text);
        QCOMPARE(over, m_parent.get());
        QVERIFY2(!m_window->isVisible(), "no empty chart is shown");
    }

    void theWindowShowsUntilOkAndNamesItsControls()
    {
        writeHistory(QStringLiteral("Ann.DAT"), twelveLines());
        QString title;
        QString caption;
        QString spoken;
        bool okHasTheFocus = false;
        WhenModalOpens chart(WhenModalOpens::a<ScoreHistoryWindow>(), [&](QWidget* modal) {
            title = modal->windowTitle();
            auto* ok = find<QPushButton>(modal, QStringLiteral("btnOK"));
            caption = ok->text();
            spoken = ok->accessibleName();
            // The window's own focus: whether the window system has activated it yet varies.
            okHasTheFocus = modal->focusWidget() == ok;
            click(ok);
        });
        m_window->showHistory("Ann");
        QVERIFY(chart.opened());
        QVERIFY(!m_window->isVisible());
        QCOMPARE(title, QStringLiteral("Tumbo Score History"));
        QCOMPARE(caption, QStringLiteral("&OK"));
        QCOMPARE(spoken, QStringLiteral("OK"));
        QVERIFY(okHasTheFocus);
    }
};

QTEST_MAIN(ScoreHistoryWindowTest)
#include "ScoreHistoryWindowTest.moc"
