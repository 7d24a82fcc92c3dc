// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QSettings;

namespace tumbo {

// Whether the board previews what the dice would score, as the settings keep it between runs;
// off when nothing, or nothing of the kind, is kept.
bool readScorePreview(const QSettings& settings);
// False when the settings could not be written: the choice then lasts this run only.
bool writeScorePreview(QSettings& settings, bool on);

} // namespace tumbo
