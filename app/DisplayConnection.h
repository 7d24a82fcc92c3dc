// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

#include <memory>

namespace tumbo {

// Makes the application object, which connects to the window system. With no display to reach
// the toolkit would abort with a page of advice; instead the program says so in one line on
// standard error and ends with status 1. argc must outlive the application object.
std::unique_ptr<QApplication> connectToDisplay(int& argc, char** argv);

} // namespace tumbo
