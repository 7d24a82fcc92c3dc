// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerPictures.h"

#include "ComputerPlayers.h"
#include "JpegDecoder.h"
#include "JpegResource.h"
#include "PlayerFiles.h"

#include <QDir>
#include <QFile>

#include <optional>
#include <sys/stat.h>

namespace tumbo {
namespace {

std::optional<struct stat> regularFileStatus(const std::string& playerName)
{
    if (!checkPlayerFileName(playerName).ok())
        return std::nullopt;
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(playerPicturePath(playerName)).constData(), &status) != 0 ||
        !S_ISREG(status.st_mode))
        return std::nullopt;
    return status;
}

// The embedded picture of the computer player seated under this name, e.g. "computerMaven";
// empty for a person.
QString computerPictureResource(const std::string& playerName)
{
    if (!computerStrengthOf(playerName))
        return {};
    return QStringLiteral("computer") + QString::fromStdString(playerName);
}

} // namespace

QString playerPicturePath(const std::string& playerName)
{
    return QStringLiteral("./") + QString::fromStdString(pictureFileName(playerName));
}

QString playerPictureFolder()
{
    const QDir working = QDir::current();
    const QString real = working.canonicalPath();
    // A folder removed under the running game has no real path left.
    return real.isEmpty() ? working.absolutePath() : real;
}

bool hasPlayerPicture(const std::string& playerName)
{
    return !computerPictureResource(playerName).isEmpty() ||
           regularFileStatus(playerName).has_value();
}

PlayerPictures::Lookup PlayerPictures::find(const std::string& playerName)
{
    const QString resource = computerPictureResource(playerName);
    if (!resource.isEmpty())
        return findComputer(playerName, resource);
    const std::optional<struct stat> status = regularFileStatus(playerName);
    if (!status)
        return {};
    const FileVersion version{status->st_dev, status->st_ino, status->st_size,
                              static_cast<long long>(status->st_mtim.tv_sec),
                              status->st_mtim.tv_nsec};
    const auto kept = m_kept.find(playerName);
    if (kept != m_kept.end() && kept->second.version == version)
        return {kept->second.image, {}};

    // Each version is decoded once, so a broken one is reported once, and again only when the
    // file changes and is still broken.
    JpegResult picture = decodeJpegFile(playerPicturePath(playerName), m_frame);
    m_kept[playerName] = {version, picture.image};
    if (picture.ok())
        return {picture.image, {}};
    return {{}, std::move(picture.error)};
}

PlayerPictures::Lookup PlayerPictures::findComputer(const std::string& playerName,
                                                    const QString& resource)
{
    // An embedded picture never changes: the version of no file at all stands for it.
    const auto kept = m_kept.find(playerName);
    if (kept != m_kept.end())
        return {kept->second.image, {}};
    JpegResult picture = LoadJpegResource(resource, m_frame);
    m_kept[playerName] = {FileVersion{}, picture.image};
    if (picture.ok())
        return {picture.image, {}};
    return {{}, std::move(picture.error)};
}

} // namespace tumbo
