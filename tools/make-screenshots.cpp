// SPDX-License-Identifier: GPL-3.0-or-later
// Plays a few turns of a game between two players with a history and photographs what the store
// page shows: the board in play, the coach beside it, a stat board and a score chart, as
// board.png, coach.png, stats.png and chart.png in the folder given. Run by tools/make-screenshots
// on a display of its own; the dice, the clock and the histories are fixed, so every run shows
// the same game.
//   make-screenshots OUTPUT-DIR

#include "Controls.h"
#include "ModalAnswers.h"
#include "Program.h"
#include "RecordingPlayer.h"
#include "RosterFiles.h"
#include "SettingsFile.h"
#include "support/FixedClock.h"
#include "support/ScriptedDice.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

using namespace tumbo;
using namespace tumbo::test;

namespace {

// A history of games, a line each, spread around an average that grows a little.
QByteArray historyOf(int games, int base)
{
    QByteArray lines;
    for (int game = 0; game < games; ++game) {
        const int score = base + (game * 37 % 90) - 45 + game;
        lines += QStringLiteral("%1/%2/2026|20:%3| %4\r\n")
                     .arg(game / 28 + 1, 2, 10, QLatin1Char('0'))
                     .arg(game % 28 + 1, 2, 10, QLatin1Char('0'))
                     .arg(game % 60, 2, 10, QLatin1Char('0'))
                     .arg(score, 3)
                     .toLatin1();
    }
    return lines;
}

bool save(const QImage& image, const QString& path)
{
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "make-screenshots: cannot write %s\n", qPrintable(path));
    return false;
}

// The main window with the coach's window to its right, as they stand on a desktop.
QImage besideEachOther(QWidget& left, QWidget& right)
{
    const QPixmap a = left.grab();
    const QPixmap b = right.grab();
    QImage both(a.width() + b.width() + 8, std::max(a.height(), b.height()), QImage::Format_RGB32);
    both.fill(QColor(0x2e, 0x34, 0x36));
    QPainter painter(&both);
    painter.drawPixmap(0, 0, a);
    painter.drawPixmap(a.width() + 8, 0, b);
    return both;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-screenshots OUTPUT-DIR\n");
        return 2;
    }
    const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    writeFile(QStringLiteral("PlayerNm.Dat"), "Ann\r\nBob\r\n");
    writeFile(QStringLiteral("Ann.DAT"), historyOf(60, 210));
    writeFile(QStringLiteral("Bob.DAT"), historyOf(25, 180));
    // The game's own pictures stand in for the players' photographs.
    QFile::copy(QStringLiteral(TUMBO_SOURCE_DIR "/resources/about.jpg"), QStringLiteral("Ann.jpg"));
    QFile::copy(QStringLiteral(TUMBO_SOURCE_DIR "/resources/die5p.jpg"), QStringLiteral("Bob.jpg"));

    RecordingPlayer player;
    ScriptedDice dice;
    FixedClock clock;
    SettingsFile settings(QStringLiteral("tumbo.conf"));
    Program program(player, dice, clock, settings,
                    CoachTable::Sources{{std::string(TUMBO_COACH_TABLE)}, {}},
                    {QStringLiteral(TUMBO_CHART_MODULE_DIR)});
    TForm1& main = program.mainWindow();
    const auto trigger = [&main](const char* command) {
        find<QAction>(&main, QString::fromLatin1(command))->trigger();
    };
    bool written = true;

    ModalAnswers modals;
    modals.expect(QStringLiteral("Form2"), [](QWidget* pick) {
        for (int box = 1; box <= 2; ++box) {
            auto* combo = find<QComboBox>(pick, QStringLiteral("ComboBox%1").arg(box));
            combo->setCurrentIndex(combo->findText(box == 1 ? "Ann" : "Bob"));
        }
        click(find(pick, QStringLiteral("btnExit")));
    });
    // Three rounds: each roll is the turn's first, entered at once.
    const char* const rolls[] = {"66634 gppgp", "11145 ggpgp", "55552 ppgpg", "23456 gpggp",
                                 "44416 pgppg", "33366 ggggp", "24561 pgpgp"};
    for (const char* roll : rolls)
        dice.queueRoll(roll);
    program.start();
    if (!modals.settled()) {
        std::fprintf(stderr, "make-screenshots: %s\n", qPrintable(modals.failures().join('\n')));
        return 1;
    }
    Game& game = program.game();
    const BoardRow entries[] = {BoardRow::Sixes,    BoardRow::Ones,  BoardRow::Fives,
                                BoardRow::Straight, BoardRow::Fours, BoardRow::FullHouse};
    for (std::size_t turn = 0; turn < std::size(entries); ++turn)
        game.CellClicked(int(turn % 2) + 1, entries[turn]);
    QApplication::processEvents();
    main.show();
    QTest::qWait(200);
    written &= save(main.grab().toImage(), out + QStringLiteral("/board.png"));

    trigger("Coach");
    written &= QTest::qWaitFor([&program] { return program.coachWindow().isVisible(); }, 60000);
    QTest::qWait(500);
    written &= save(besideEachOther(main, program.coachWindow()), out + "/coach.png");

    modals.expect(QStringLiteral("Form4"), [&](QWidget* board) {
        QTest::qWait(200);
        written &= save(board->grab().toImage(), out + QStringLiteral("/stats.png"));
        click(find(board, QStringLiteral("Button1")));
    });
    trigger("DisplayStatBoard");
    modals.expect(QStringLiteral("ScoreHistoryWindow"), [&](QWidget* chart) {
        QTest::qWait(500);
        written &= save(chart->grab().toImage(), out + QStringLiteral("/chart.png"));
        qobject_cast<QDialog*>(chart)->accept();
    });
    trigger("ScoreHistory1");
    if (!modals.settled()) {
        std::fprintf(stderr, "make-screenshots: %s\n", qPrintable(modals.failures().join('\n')));
        return 1;
    }
    return written ? 0 : 1;
}
