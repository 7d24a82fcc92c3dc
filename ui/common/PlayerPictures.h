// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <map>
#include <string>
#include <sys/types.h>

namespace tumbo {

// The main window's picture frame, the larger of the two that show a player's picture.
inline constexpr QSize PlayerPictureFrame(167, 165);
// A chosen picture is kept at twice the frame: sharp where a dense screen shows the frame at
// twice its pixels, and decoded at half its size elsewhere.
inline constexpr int ChosenPictureScale = 2;

// The player's picture file as a path that Qt and the system read alike: a bare ":Ann.jpg"
// would be taken by Qt for one of its resources.
QString playerPicturePath(const std::string& playerName);

// The folder the pictures are in, the working directory, by its real path: links resolved, so
// the user finds it as the file manager shows it.
QString playerPictureFolder();

// A computer player has its own picture, built into the program; any other player has one when
// the file is there as a regular file, links followed: a pipe, a device or a folder of that
// name is none.
bool hasPlayerPicture(const std::string& playerName);

// The players' pictures as one window shows them, each version of a file decoded once and kept
// until it changes, and each broken version reported once.
class PlayerPictures
{
public:
    // frame: the size the pictures are shown at.
    explicit PlayerPictures(QSize frame) : m_frame(frame) {}

    struct Lookup
    {
        // Null when there is nothing to show: no picture, or a broken one.
        QImage image;
        // Why the picture is broken, the first time this version of it is looked at only; empty
        // otherwise.
        std::string error;
    };

    // Looks at the file every time, so a picture copied in during a game shows next time. A
    // computer player's is its own, whatever file bears its name.
    Lookup find(const std::string& playerName);

private:
    Lookup findComputer(const std::string& playerName, const QString& resource);

    // Tells one content of a file from the next without reading it.
    struct FileVersion
    {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        long long modifiedSeconds = 0;
        long modifiedNanoseconds = 0;

        bool operator==(const FileVersion&) const = default;
    };
    struct Kept
    {
        FileVersion version;
        QImage image;
    };

    QSize m_frame;
    std::map<std::string, Kept> m_kept;
};

} // namespace tumbo
