// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tumbo {

// Options, Score History, as the program asks for it: the chart of one player's history,
// shown until it is closed.
class HistoryChart
{
public:
    virtual void showHistory(const std::string& playerName) = 0;

protected:
    ~HistoryChart() = default;
};

} // namespace tumbo
