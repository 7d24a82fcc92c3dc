#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <string>

namespace tumbo {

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

JpegResult decodeJpeg(const QByteArray& bytes);

// Errors name the file, followed by the system's or libjpeg's text.
JpegResult decodeJpegFile(const QString& path);

} // namespace tumbo
