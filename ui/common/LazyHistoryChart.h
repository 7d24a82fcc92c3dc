// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "HistoryChart.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

class QWidget;

namespace tumbo {

// Charts through the chart module, loaded the first time a chart is asked for: Qt Charts and
// the libraries under it then cost the start nothing. Without the module the player is told so.
class LazyHistoryChart : public HistoryChart
{
    Q_DECLARE_TR_FUNCTIONS(LazyHistoryChart)
public:
    // moduleDirectories: where to look for the module, in order.
    LazyHistoryChart(QWidget* parent, QStringList moduleDirectories);
    LazyHistoryChart(const LazyHistoryChart&) = delete;
    LazyHistoryChart& operator=(const LazyHistoryChart&) = delete;

    void showHistory(const std::string& playerName) override;

    static QString moduleFileName();

private:
    using Show = void (*)(QWidget* parent, const char* playerName);
    Show load();

    QWidget* m_parent;
    QStringList m_directories;
    QLibrary m_module;
    Show m_show = nullptr;
};

} // namespace tumbo
