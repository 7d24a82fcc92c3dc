// SPDX-License-Identifier: GPL-3.0-or-later
// A person's clicks on the board of the real program, each timed from the click to the end of
// the window's repaint: with the running game kept after every move, and without. Plays whole
// games of six in a scratch folder under the temporary directory, on the disk a data folder
// is on.
#include "Clock.h"
#include "DiceRandom.h"
#include "Program.h"
#include "Rules.h"
#include "SettingsFile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

class SilentPlayer : public tumbo::SoundPlayer
{
public:
    void play(const std::string&, tumbo::SoundMode) override {}
};

// Sees the main window's update, in which Qt repaints whatever changed and puts it on screen.
class RepaintWatch : public QObject
{
public:
    explicit RepaintWatch(QWidget& window) : m_window(window) { window.installEventFilter(this); }
    void arm() { m_seen = false; }
    bool seen() const { return m_seen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::UpdateRequest)
            m_seen = true;
        return false;
    }

private:
    QWidget& m_window;
    bool m_seen = false;
};

struct Clicks
{
    std::vector<double> all;
    std::vector<double> entries;
};

double percentile(std::vector<double> ms, int percent)
{
    if (ms.empty())
        return 0;
    std::sort(ms.begin(), ms.end());
    return ms[std::min(ms.size() - 1, ms.size() * static_cast<std::size_t>(percent) / 100)];
}

void print(const char* what, const std::vector<double>& ms)
{
    std::printf("%-44s %6zu clicks  median %6.2f ms  p99 %6.2f ms  worst %6.2f ms\n", what,
                ms.size(), percentile(ms, 50), percentile(ms, 99), percentile(ms, 100));
}

// A column's last entry opens the stat board, which is closed at once; such a click waits for a
// window and is not counted.
Clicks play(tumbo::Program& program, int games)
{
    tumbo::TForm1& board = program.mainWindow();
    tumbo::Game& game = program.game();
    RepaintWatch watch(board);
    Clicks clicks;
    bool windowOpened = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            windowOpened = true;
            modal->close();
        }
    });
    closer.start(5);
    const auto timedClick = [&](QWidget* control, bool entry) {
        QElapsedTimer clock;
        watch.arm();
        windowOpened = false;
        clock.start();
        QTest::mouseClick(control, Qt::LeftButton);
        while (!watch.seen() && clock.elapsed() < 1000)
            QCoreApplication::processEvents();
        const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        if (windowOpened)
            return;
        clicks.all.push_back(ms);
        if (entry)
            clicks.entries.push_back(ms);
    };
    for (int played = 0; played < games; ++played) {
        game.take(tumbo::Move::players({"Ann", "Bob", "Cy", "Di", "Eve", "Fay"}));
        while (!game.state().GameIdle) {
            const int seat = game.state().CurrentSeat;
            timedClick(board.findChild<QWidget*>(QStringLiteral("Image1")), false);
            timedClick(board.findChild<QWidget*>(QStringLiteral("btnRollDice")), false);
            const tumbo::BoardRow row = tumbo::enterableRows(game.seatPosition(seat)).front();
            timedClick(
                board.findChild<QWidget*>(QString::fromStdString(tumbo::cellName(seat, row))),
                true);
        }
    }
    return clicks;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/tumbo-kept-clicks-XXXXXX"));
    QDir::setCurrent(folder.path());
    // A roster, so that the start opens no dialog to add players.
    QFile roster(QStringLiteral("PlayerNm.Dat"));
    if (!roster.open(QIODevice::WriteOnly) || roster.write("Ann\r\nBob\r\n") < 0)
        return 1;
    roster.close();
    SilentPlayer player;
    tumbo::ClockSeededRandom random(2027);
    tumbo::SystemClock clock;
    tumbo::SettingsFile settings(QStringLiteral("kept-click-bench.conf"));
    for (const bool keeping : {true, false}) {
        tumbo::Program program(player, random, clock, settings);
        program.gameKeeper().setKeeping(keeping);
        program.StartUp();
        const Clicks clicks = play(program, games);
        print(keeping ? "every click, the game kept" : "every click, nothing kept", clicks.all);
        print(keeping ? "entries, the game kept" : "entries, nothing kept", clicks.entries);
        program.mainWindow().keepForLater();
    }
    return 0;
}
