// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreHistoryWindow.h"

#include "DrawnPoints.h"
#include "FailureText.h"
#include "HistoryTexts.h"
#include "MessageBoxes.h"
#include "PlayerFiles.h"
#include "ScoreHistory.h"
#include "WindowPlacement.h"

#include <QBoxLayout>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace tumbo {

namespace {

// At most this many dates along the games, so that they never run into one another.
constexpr std::size_t DateLabels = 6;

double averageValue(Average average)
{
    return static_cast<double>(average.tenThousandths) / 10000.0;
}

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

QScatterSeries* marker(const QString& name, const QColor& colour, std::size_t game, int score)
{
    auto* series = new QScatterSeries;
    series->setName(name);
    series->setColor(colour);
    series->setMarkerSize(11);
    series->append(static_cast<double>(game + 1), score);
    series->setPointLabelsFormat(QStringLiteral("@yPoint"));
    series->setPointLabelsVisible(true);
    series->setPointLabelsClipping(false);
    return series;
}

// The dates of a few games spread evenly over the history, the first and the last among them;
// a game without a valid date, or with the date of the label before, gets none.
QCategoryAxis* gamesAxis(const ScoreHistory& history)
{
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const std::size_t games = history.games();
    const double lastGame = static_cast<double>(games);
    axis->setRange(0.5, lastGame + 0.5);
    axis->setStartValue(0.5);
    QString previous;
    for (std::size_t label = 0; label < std::min(DateLabels, games); ++label) {
        const std::size_t game = DateLabels == 1 || games == 1
                                     ? 0
                                     : label * (games - 1) / (std::min(DateLabels, games) - 1);
        const QString date = HistoryTexts::date(history.dates[game]);
        if (date.isEmpty() || date == previous)
            continue;
        axis->append(date, static_cast<double>(game + 1));
        previous = date;
    }
    return axis;
}

QValueAxis* scoreAxis(int low, int high)
{
    auto* axis = new QValueAxis;
    const double margin = std::max(1.0, (high - low) * 0.08);
    axis->setRange(low - margin, high + margin);
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->applyNiceNumbers();
    // Rounding the ends out must not invent scores below nought.
    if (low >= 0 && axis->min() < 0)
        axis->setMin(0);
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
    const Result<ScoreHistory> read = checkPlayerFileName(playerName).ok()
                                          ? readScoreHistory(historyFileName(playerName))
                                          : ScoreHistory();
    if (!read.ok()) {
        showMessageBox(parentWidget(), QMessageBox::Critical, "ErrorBox",
                       FailureText::of(read.error()));
        return false;
    }
    if (read.value().games() == 0) {
        showMessageBox(parentWidget(), QMessageBox::NoIcon, "NoGamesBox", HistoryTexts::noGames());
        return false;
    }
    chart(QString::fromStdString(playerName), read.value());
    return true;
}

void ScoreHistoryWindow::chart(const QString& playerName, const ScoreHistory& history)
{
    QChart* chart = m_chartView->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    chart->setTitle(tr("Score History of %1").arg(playerName));

    const std::size_t games = history.games();
    const std::size_t high = *history.highGame;
    const std::size_t low = *history.lowGame;
    const auto averages = [games](const std::vector<Average>& values) {
        return drawnPoints(games,
                           [&values](std::size_t game) { return averageValue(values[game]); });
    };
    // The running average goes over the last-ten one, which it matches for the first ten games.
    const QList<QAbstractSeries*> series{
        line(tr("Score"), QColor(150, 170, 200), 1.0,
             drawnPoints(games, [&](std::size_t game) { return history.scores[game]; })),
        line(tr("Average of the last ten games"), QColor(230, 120, 0), 2.0,
             averages(history.lastTenAverages)),
        line(tr("Running average"), QColor(20, 50, 160), 2.0, averages(history.runningAverages)),
        marker(tr("High game"), QColor(0, 150, 0), high, history.scores[high]),
        marker(tr("Low game"), QColor(200, 0, 0), low, history.scores[low]),
    };
    QCategoryAxis* gameAxis = gamesAxis(history);
    gameAxis->setTitleText(tr("Games, oldest first"));
    QValueAxis* valueAxis = scoreAxis(history.scores[low], history.scores[high]);
    valueAxis->setTitleText(tr("Score"));
    chart->addAxis(gameAxis, Qt::AlignBottom);
    chart->addAxis(valueAxis, Qt::AlignLeft);
    for (QAbstractSeries* one : series) {
        chart->addSeries(one);
        one->attachAxis(gameAxis);
        one->attachAxis(valueAxis);
    }

    m_chartView->setAccessibleName(
        tr("Score history of %1: %2 games, high game %3, low game %4, average %5")
            .arg(playerName)
            .arg(games)
            .arg(history.scores[high])
            .arg(history.scores[low])
            .arg(QString::fromStdString(formatAverage(history.runningAverages.back()))));
}

} // namespace tumbo
