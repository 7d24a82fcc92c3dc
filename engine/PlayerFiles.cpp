// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerFiles.h"

namespace tumbo {

// Checks a player's name and builds file names from it. historyFileName and pictureFileName append
// an extension without checking or changing the name, so a caller has to put it through
// checkPlayerFileName first.
Status checkPlayerFileName(const std::string& playerName)
{
    if (playerName.empty() || playerName == "." || playerName == "..")
        return Status::failure({FailureKind::NameNotAFileName, playerName, {}});
    for (std::size_t i = 0; i < playerName.size(); ++i) {
        const char c = playerName[i];
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        // U+0080-U+009F, the C1 controls, are C2 80 to C2 9F in UTF-8.
        const bool c1Control = byte == 0xC2 && i + 1 < playerName.size() &&
                               static_cast<unsigned char>(playerName[i + 1]) >= 0x80 &&
                               static_cast<unsigned char>(playerName[i + 1]) <= 0x9F;
        // The first offending character decides which failure is reported.
        if (c == '/' || c == '\\')
            return Status::failure({FailureKind::NameHoldsPathSeparator, playerName, {}});
        if (byte < 0x20 || byte == 0x7f || c1Control)
            return Status::failure({FailureKind::NameHoldsControlCharacter, playerName, {}});
    }
    return Status::success();
}

std::string historyFileName(const std::string& playerName)
{
    return playerName + ".DAT";
}

std::string pictureFileName(const std::string& playerName)
{
    return playerName + ".jpg";
}

} // namespace tumbo
