// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ComputerSpeed.h"

class QSettings;

namespace tumbo {

// The computer players' speed as the settings keep it between runs; normal when none is kept
// or what is kept is no speed.
ComputerSpeed readComputerSpeed(const QSettings& settings);
void writeComputerSpeed(QSettings& settings, ComputerSpeed speed);

} // namespace tumbo
