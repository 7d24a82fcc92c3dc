// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "IoResult.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <string>

namespace tumbo {

namespace picture_import_limits {
// A picture to choose from may be larger than one to show: a PNG photo runs to tens of MB.
constexpr std::int64_t MaxFileBytes = 64 * 1024 * 1024;
} // namespace picture_import_limits

// Makes a picture the player chose into the player's picture file.
class PictureImport
{
    Q_DECLARE_TR_FUNCTIONS(PictureImport)

public:
    struct Framed
    {
        // Exactly the frame's size; null on failure.
        QImage image;
        // The picture as the player's picture file holds it.
        QByteArray jpeg;
        // Why the picture cannot be used; empty on success.
        QString error;

        bool ok() const { return error.isEmpty(); }
    };

    // Any picture Qt reads, told by its content rather than its name, JPEG through our own
    // decoder; turned upright as its camera noted, scaled with its proportions kept until it
    // covers the frame, and its middle cut out: the frames stretch what they show, and a
    // picture of their shape comes out undistorted. Transparent parts turn white.
    static Framed frame(const QString& sourcePath, QSize frame);

    // The framed picture as the player's NAME.jpg in the working directory, replacing any
    // earlier one whole and never written through a link; anything but a regular file in its
    // place is refused, a pipe's reader would otherwise take the picture for itself.
    static Status save(const std::string& playerName, const QByteArray& jpeg);

    // Removes what saves cut short (a copy of the game killed, a power cut) left in the working
    // directory, except what another copy of the game is saving at the moment.
    static void removeLeftovers();
};

} // namespace tumbo
