// SPDX-License-Identifier: GPL-3.0-or-later
#include "LazyHistoryChart.h"
#include "ModalHelpers.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

using namespace tumbo;
using namespace tumbo::test;

// The program's score chart comes from a module loaded on first asking: found, it charts the
// player's history; missing, the player is told which part of the game is missing.
class LazyHistoryChartTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_scratch = std::make_unique<QTemporaryDir>();
        QVERIFY(m_scratch->isValid());
        QVERIFY(QDir::setCurrent(m_scratch->path()));
    }
    void cleanup() { m_scratch.reset(); }

    void theChartComesFromTheModuleWhereItIs_data()
    {
        QTest::addColumn<QStringList>("directories");
        QTest::addColumn<bool>("oneGame");
        QTest::addColumn<QString>("opened"); // the object name of the window that comes up
        const QStringList module{QStringLiteral(TUMBO_CHART_MODULE_DIR)};
        QTest::newRow("the module, a game on file") << module << true << "ScoreHistoryWindow";
        QTest::newRow("the module, no game on file") << module << false << "NoGamesBox";
        QTest::newRow("a folder without the module, then the module")
            << QStringList{QStringLiteral("no-such-folder"), QStringLiteral(TUMBO_CHART_MODULE_DIR)}
            << true << "ScoreHistoryWindow";
        QTest::newRow("no module anywhere")
            << QStringList{QStringLiteral(".")} << true << "ErrorBox";
        QTest::newRow("nowhere to look") << QStringList() << true << "ErrorBox";
    }

    void theChartComesFromTheModuleWhereItIs()
    {
        QFETCH(QStringList, directories);
        QFETCH(bool, oneGame);
        QFETCH(QString, opened);
        if (oneGame) {
            QFile history(QStringLiteral("Ann.DAT"));
            QVERIFY(history.open(QIODevice::WriteOnly));
            QVERIFY(history.write("07/13/2014|20:15| 240\r\n") > 0);
        }
        QWidget board;
        board.show();
        LazyHistoryChart chart(&board, directories);

        QString seen;
        QString text;
        QWidget* over = nullptr;
        WhenModalOpens window(WhenModalOpens::any(), [&](QWidget* modal) {
            seen = modal->objectName();
            over = modal->parentWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                text = box->text();
            modal->close();
        });
        chart.showHistory("Ann");
        QVERIFY(window.opened());
        QCOMPARE(seen, opened);
        QCOMPARE(over, &board);
        if (opened == QLatin1String("ErrorBox"))
            QCOMPARE(text, QStringLiteral("The score chart cannot be shown: libtumbo-chart.so, "
                                          "the part of the game that draws it, is missing or "
                                          "damaged."));
    }

private:
    std::unique_ptr<QTemporaryDir> m_scratch;
};

QTEST_MAIN(LazyHistoryChartTest)
#include "LazyHistoryChartTest.moc"
