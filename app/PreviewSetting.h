// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "IoResult.h"

namespace tumbo {

class SettingsFile;

// Whether the board previews what the dice would score, as the settings keep it between runs;
// off when nothing, or nothing of the kind, is kept.
bool readScorePreview(const SettingsFile& settings);
// A failure when the settings could not be written: the choice then lasts this run only.
Status writeScorePreview(SettingsFile& settings, bool on);

} // namespace tumbo
