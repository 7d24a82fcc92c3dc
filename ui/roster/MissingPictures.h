// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace tumbo {

// Tells, over `parent`, which of the seated players have no picture to show, in seat order;
// says nothing when every one has.
void reportMissingPictures(QWidget* parent, const std::vector<std::string>& seated);

} // namespace tumbo
