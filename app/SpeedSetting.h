// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ComputerSpeed.h"

namespace tumbo {

class SettingsFile;

// The computer players' speed as the settings keep it between runs; normal when none is kept
// or what is kept is no speed.
ComputerSpeed readComputerSpeed(const SettingsFile& settings);
// The speed holds for the run even when it cannot be kept; nobody is told.
void writeComputerSpeed(SettingsFile& settings, ComputerSpeed speed);

} // namespace tumbo
