// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tumbo {

// The settings as "section/key" to the value's text as the file holds it; a key of the
// [General] section has no section in its name.
using SettingsEntries = std::map<std::string, std::string>;

// The entries of an INI text as QSettings writes it. Lines that are none of a section, an entry,
// a comment or blank are passed over: what they held was never a setting of ours.
SettingsEntries parseSettings(std::string_view text);

// The entries as an INI text that QSettings reads back as they are, sections in name order.
std::string formatSettings(const SettingsEntries& entries);

// The value a text of the file stands for: its double quotes, if any, taken off.
std::string settingValue(std::string_view text);

} // namespace tumbo
