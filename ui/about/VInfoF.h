// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>
#include <string>

namespace tumbo {

// The program's version as the windows show it. Every text is empty when nothing is known.
struct VersionInfo
{
    std::string FileVersionMajor;
    std::string FileVersionMinor;
    std::string FileVersion;
    std::string InternalName;
};

// A file version is four 16-bit parts, major first; the two leading ones name the release.
VersionInfo makeVersionInfo(std::uint16_t major, std::uint16_t minor, std::uint16_t patch,
                            std::uint16_t tweak, const std::string& internalName);

// The version this program was built as.
VersionInfo ReadVersionInfo();

// The main window's caption, e.g. "Tumbo, Vers. 1.4".
QString mainWindowCaption(const VersionInfo& info);

} // namespace tumbo
