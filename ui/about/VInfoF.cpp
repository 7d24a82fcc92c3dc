// SPDX-License-Identifier: GPL-3.0-or-later
#include "VInfoF.h"

#include "Version.h"

#include <QCoreApplication>

namespace tumbo {

namespace {

// A version the build cannot hold in 16-bit parts would come out changed, so it never builds.
constexpr bool fitsInFileVersion(unsigned long part)
{
    return part <= 0xFFFF;
}
static_assert(fitsInFileVersion(buildversion::Major) && fitsInFileVersion(buildversion::Minor) &&
                  fitsInFileVersion(buildversion::Patch) && fitsInFileVersion(buildversion::Tweak),
              "each part of the project version must be at most 65535");

} // namespace

VersionInfo makeVersionInfo(std::uint16_t major, std::uint16_t minor, std::uint16_t patch,
                            std::uint16_t tweak, const std::string& internalName)
{
    VersionInfo info;
    info.FileVersionMajor = std::to_string(major);
    info.FileVersionMinor = std::to_string(minor);
    info.FileVersion = info.FileVersionMajor + "." + info.FileVersionMinor + "." +
                       std::to_string(patch) + "." + std::to_string(tweak);
    info.InternalName = internalName;
    return info;
}

VersionInfo ReadVersionInfo()
{
    return makeVersionInfo(static_cast<std::uint16_t>(buildversion::Major),
                           static_cast<std::uint16_t>(buildversion::Minor),
                           static_cast<std::uint16_t>(buildversion::Patch),
                           static_cast<std::uint16_t>(buildversion::Tweak),
                           buildversion::ProjectName);
}

QString mainWindowCaption(const VersionInfo& info)
{
    return QCoreApplication::translate("VersionInfo", "%1, Vers. %2.%3")
        .arg(QString::fromStdString(info.InternalName),
             QString::fromStdString(info.FileVersionMajor),
             QString::fromStdString(info.FileVersionMinor));
}

} // namespace tumbo
