// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "HistoryChart.h"
#include "IoResult.h"

#include <QDialog>

#include <optional>
#include <string>

class QChartView;
class QPushButton;

namespace tumbo {

struct ScoreChart;

// Options, Score History: every game of one player's history in order, with the running average
// and the average of the last ten games, the high and low game marked and dates along the games.
class ScoreHistoryWindow : public QDialog, public HistoryChart
{
    Q_OBJECT
public:
    explicit ScoreHistoryWindow(QWidget* parent);

    // Charts the player's history and shows it until it is closed. A history without a game,
    // or one that cannot be read, shows the stat board's message instead, over the parent.
    void showHistory(const std::string& playerName) override;

    // Charts the player's history without showing it; false, after the message, when there is
    // nothing to chart or the player stopped the reading. A long history is read off the
    // window's thread, its progress shown after a moment.
    bool load(const std::string& playerName);

private:
    static constexpr int ProgressSteps = 1000;

    // None when the player stopped it.
    Result<std::optional<ScoreChart>> readInBackground(const std::string& playerName);
    void chart(const QString& playerName, const ScoreChart& history);

    QChartView* m_chartView = nullptr;
    QPushButton* m_btnOK = nullptr;
};

} // namespace tumbo
