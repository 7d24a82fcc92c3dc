// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreHistoryWindow.h"

#include "DrawnPoints.h"
#include "FailureText.h"
#include "HistoryTexts.h"
#include "MessageBoxes.h"
#include "PlayerFiles.h"
#include "ScoreHistoryChart.h"
#include "Spoken.h"
#include "WindowPlacement.h"

#include <QBoxLayout>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineSeries>
#include <QLocale>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScatterSeries>
#include <QThread>
#include <QTimer>
#include <QValueAxis>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <memory>

namespace tumbo {

namespace {

// At most this many dates along the games, so that they never run into one another.
constexpr std::size_t DateLabels = 6;

// A read that ends within this long shows nothing of itself; a longer one shows its progress.
constexpr int ProgressDelayMs = 400;
// How often a running read is looked at.
constexpr int PollMs = 20;

QLineSeries* line(const QString& name, const QColor& colour, qreal width, QList<QPointF> points)
{
    auto* series = new QLineSeries;
    series->setName(name);
    QPen pen(colour);
    pen.setWidthF(width);
    series->setPen(pen);
    series->replace(points);
    return series;
}

QScatterSeries* marker(const QString& name, const QColor& colour, const SeriesPoint& game)
{
    auto* series = new QScatterSeries;
    series->setName(name);
    series->setColor(colour);
    series->setMarkerSize(11);
    series->append(static_cast<double>(game.game + 1), game.value);
    series->setPointLabelsFormat(QStringLiteral("@yPoint"));
    series->setPointLabelsVisible(true);
    series->setPointLabelsClipping(false);
    return series;
}

// The dates of a few games spread evenly over the history, the first and the last among them;
// a game without a valid date, or with the date of the label before, gets none.
QCategoryAxis* gamesAxis(const ScoreChart& history)
{
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const std::size_t games = history.games;
    const double lastGame = static_cast<double>(games);
    axis->setRange(0.5, lastGame + 0.5);
    axis->setStartValue(0.5);
    QString previous;
    const std::size_t labels = std::min(DateLabels, games);
    for (std::size_t label = 0; label < labels; ++label) {
        const std::size_t wanted = labels == 1 ? 0 : label * (games - 1) / (labels - 1);
        const SpreadDates::Dated game = history.dates.near(wanted);
        const QString date = HistoryTexts::date(game.date);
        if (date.isEmpty() || date == previous)
            continue;
        axis->append(date, static_cast<double>(game.game + 1));
        previous = date;
    }
    return axis;
}

// Whole scores a whole step apart from 0, a few of them over the range: labels of whole
// numbers never repeat, however narrow the range (one game alone).
QValueAxis* scoreAxis(int low, int high)
{
    auto* axis = new QValueAxis;
    const double margin = std::max(1.0, (high - low) * 0.08);
    const double from = low - margin;
    const double to = high + margin;
    constexpr double Steps = 5;
    const double rough = std::max(1.0, (to - from) / Steps);
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    double step = magnitude;
    for (const double nice : {1.0, 2.0, 5.0, 10.0}) {
        step = nice * magnitude;
        if (step >= rough)
            break;
    }
    double min = std::floor(from / step) * step;
    // Rounding the ends out must not invent scores below nought.
    if (low >= 0)
        min = std::max(0.0, min);
    axis->setRange(min, std::ceil(to / step) * step);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    axis->setLabelFormat(QStringLiteral("%d"));
    return axis;
}

} // namespace

ScoreHistoryWindow::ScoreHistoryWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ScoreHistoryWindow"));
    setWindowTitle(tr("Tumbo Score History"));
    setWindowModality(Qt::ApplicationModal);

    m_chartView = new QChartView(this);
    m_chartView->setObjectName(QStringLiteral("chartView"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->chart()->legend()->setAlignment(Qt::AlignBottom);

    m_btnOK = new QPushButton(tr("&OK"), this);
    m_btnOK->setObjectName(QStringLiteral("btnOK"));
    m_btnOK->setAccessibleName(tr("OK"));
    m_btnOK->setDefault(true);
    connect(m_btnOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_chartView, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_btnOK);
    layout->addLayout(buttons);
    resize(720, 480);
    placeOverOwner(this);
}

void ScoreHistoryWindow::showHistory(const std::string& playerName)
{
    if (!load(playerName))
        return;
    m_btnOK->setFocus(Qt::OtherFocusReason);
    exec();
}

bool ScoreHistoryWindow::load(const std::string& playerName)
{
    // A name that cannot name a file has no history to read.
    const Result<std::optional<ScoreChart>> read = checkPlayerFileName(playerName).ok()
                                                       ? readInBackground(playerName)
                                                       : std::optional<ScoreChart>(ScoreChart());
    if (!read.ok()) {
        showMessageBox(parentWidget(), QMessageBox::Critical, "ErrorBox",
                       FailureText::of(read.error()));
        return false;
    }
    // Stopped by the player.
    if (!read.value())
        return false;
    if (read.value()->games == 0) {
        showMessageBox(parentWidget(), QMessageBox::NoIcon, "NoGamesBox", HistoryTexts::noGames());
        return false;
    }
    chart(QString::fromStdString(playerName), *read.value());
    return true;
}

Result<std::optional<ScoreChart>>
ScoreHistoryWindow::readInBackground(const std::string& playerName)
{
    // The reader's figures, told to the window while it runs.
    std::atomic<std::uint64_t> done{0};
    std::atomic<std::uint64_t> size{0};
    std::atomic<bool> stop{false};
    std::atomic<bool> ready{false};
    std::optional<Result<std::optional<ScoreChart>>> read;
    const std::string fileName = historyFileName(playerName);
    std::unique_ptr<QThread> reader(QThread::create([&] {
        read = readScoreChart(fileName, [&](std::uint64_t bytes, std::uint64_t of) {
            done = bytes;
            size = of;
            return !stop;
        });
        ready = true;
    }));
    reader->start();

    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QProgressDialog> progress;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [&] {
        if (ready) {
            loop.quit();
            return;
        }
        if (progress == nullptr) {
            if (clock.elapsed() < ProgressDelayMs)
                return;
            const QString reading =
                tr("Reading the games of %1...").arg(QString::fromStdString(playerName));
            progress = std::make_unique<QProgressDialog>(reading, tr("Cancel"), 0, ProgressSteps,
                                                         parentWidget());
            progress->setAccessibleName(reading);
            progress->setObjectName(QStringLiteral("ReadingProgress"));
            progress->setWindowTitle(windowTitle());
            progress->setWindowModality(Qt::ApplicationModal);
            progress->setAutoClose(false);
            progress->setAutoReset(false);
            progress->setMinimumDuration(0);
            connect(progress.get(), &QProgressDialog::canceled, &loop, [&] {
                stop = true;
                loop.quit();
            });
            progress->show();
            // From now on the dialog holds the other windows' input, and the player may stop.
            loop.quit();
        }
        const std::uint64_t of = size;
        const int steps = of == 0 ? 0 : static_cast<int>(done * ProgressSteps / of);
        progress->setValue(steps);
        // By whole percents: each new name is an event for the screen reader.
        if (auto* bar = progress->findChild<QProgressBar*>())
            Spoken::setName(bar,
                            tr("Read: %1%").arg(QLocale().toString(steps * 100 / ProgressSteps)));
    });
    poll.start(PollMs);
    // Until the progress shows, the player's input waits: nothing may start over the read.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!ready && !stop)
        loop.exec();
    // Stopped by the player, or the program is ending.
    stop = stop || !ready;
    reader->wait();
    if (stop)
        return std::optional<ScoreChart>();
    return std::move(*read);
}

void ScoreHistoryWindow::chart(const QString& playerName, const ScoreChart& history)
{
    QChart* chart = m_chartView->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    chart->setTitle(tr("Score History of %1").arg(playerName));

    // The running average goes over the last-ten one, which it matches for the first ten games.
    const QList<QAbstractSeries*> series{
        line(tr("Score"), QColor(150, 170, 200), 1.0, drawnPoints(history.scores)),
        line(tr("Average of the last ten games"), QColor(230, 120, 0), 2.0,
             drawnPoints(history.lastTenAverages)),
        line(tr("Running average"), QColor(20, 50, 160), 2.0, drawnPoints(history.runningAverages)),
        marker(tr("High game"), QColor(0, 150, 0), history.highGame),
        marker(tr("Low game"), QColor(200, 0, 0), history.lowGame),
    };
    QCategoryAxis* gameAxis = gamesAxis(history);
    gameAxis->setTitleText(tr("Games, oldest first"));
    const int high = static_cast<int>(history.highGame.value);
    const int low = static_cast<int>(history.lowGame.value);
    QValueAxis* valueAxis = scoreAxis(low, high);
    valueAxis->setTitleText(tr("Score"));
    chart->addAxis(gameAxis, Qt::AlignBottom);
    chart->addAxis(valueAxis, Qt::AlignLeft);
    for (QAbstractSeries* one : series) {
        chart->addSeries(one);
        one->attachAxis(gameAxis);
        one->attachAxis(valueAxis);
    }

    const int games = static_cast<int>(std::min<std::size_t>(history.games, INT_MAX));
    m_chartView->setAccessibleName(
        tr("Score history of %1: %n games, high game %2, low game %3, average %4", "", games)
            .arg(playerName)
            .arg(high)
            .arg(low)
            .arg(HistoryTexts::average(history.lastRunningAverage)));
}

} // namespace tumbo
