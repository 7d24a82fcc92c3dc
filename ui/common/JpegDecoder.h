// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <string>

namespace tumbo {

// What a picture may cost, whatever its header claims: every picture within these decodes in
// well under a second and 100 MB.
namespace jpeg_limits {
// Picture files are read whole; a photo straight off a camera fits.
constexpr std::int64_t MaxFileBytes = 8 * 1024 * 1024;
constexpr std::uint64_t MaxPixels = 8192ULL * 8192ULL;
// A picture in several scans (progressive ones) keeps all its coefficients in memory at full
// size, whatever size it is shown at.
constexpr std::uint64_t MaxCoefficientBytes = 64ULL * 1024 * 1024;
// Encoders write about ten; each scan is a pass over the whole picture.
constexpr int MaxScans = 64;
} // namespace jpeg_limits

// A decoded picture, or the reason there is none.
struct JpegResult
{
    // Format_Grayscale8 for grey pictures, Format_RGB888 for colour ones; null on failure.
    QImage image;
    // Empty on success; otherwise libjpeg's own text (or the system's, for a file).
    std::string error;
    // libjpeg's first complaint about a picture it still decoded, e.g. "Premature end of JPEG
    // file" when the data stops early and the missing part comes out grey.
    std::string warning;

    bool ok() const { return error.empty() && !image.isNull(); }
};

// frame: the size the picture is shown at. The picture comes out at the smallest of libjpeg's
// scales (1/8 to 8/8) that still covers it, so memory follows the frame rather than the header;
// an empty frame gives the picture at full size.
JpegResult decodeJpeg(const QByteArray& bytes, QSize frame = {});

// The whole of a regular file of at most maxBytes into bytes, never waiting on one: a pipe, a
// device or a directory is refused. The system's or the limit's text on failure, empty on
// success.
std::string readPictureFile(const QString& path, QByteArray& bytes,
                            std::int64_t maxBytes = jpeg_limits::MaxFileBytes);

// Reads only a regular file of at most jpeg_limits::MaxFileBytes, and never waits on one: a
// pipe, a device or a directory is refused. Errors name the file, followed by the system's,
// libjpeg's or the limit's text.
JpegResult decodeJpegFile(const QString& path, QSize frame = {});

} // namespace tumbo
