// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures for the tests and benchmarks: real ones written by libjpeg itself, so they do not
// depend on the decoder under test; ones that claim far more than they hold, built byte by
// byte; and things that are no picture file at all.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <vector>

#include <jpeglib.h>
#include <sys/stat.h>

namespace tumbo::test {

// pixel(x, y) fills `components` bytes.
inline QByteArray encodeJpeg(int width, int height, int components, J_COLOR_SPACE space,
                             const std::function<void(int, int, unsigned char*)>& pixel,
                             int quality = 95, bool progressive = false)
{
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = components;
    cinfo.in_color_space = space;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    if (progressive)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(width) * static_cast<size_t>(components));
    while (cinfo.next_scanline < cinfo.image_height) {
        for (int x = 0; x < width; ++x)
            pixel(x, static_cast<int>(cinfo.next_scanline),
                  &row[static_cast<size_t>(x) * static_cast<size_t>(components)]);
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&cinfo, &rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return bytes;
}

// The picture in a format Qt writes: "PNG", "BMP", "WEBP"...; empty when it cannot.
inline QByteArray encodedPicture(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        bytes.clear();
    return bytes;
}

// Puts where a picture is looked for something that is none: "fifo", a pipe nobody writes
// to; "zero", a link to the endless /dev/zero; "folder". False when that cannot be made.
inline bool putNonPicture(const QString& kind, const QString& path)
{
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == QLatin1String("zero"))
        return QFile::link(QStringLiteral("/dev/zero"), path);
    if (kind == QLatin1String("folder"))
        return QDir().mkdir(path);
    return false;
}

inline void appendMarker(QByteArray& bytes, unsigned char marker, const QByteArray& body = {})
{
    bytes.append(static_cast<char>(0xFF));
    bytes.append(static_cast<char>(marker));
    if (marker == 0xD8 || marker == 0xD9)
        return;
    const int length = static_cast<int>(body.size()) + 2;
    bytes.append(static_cast<char>(length >> 8));
    bytes.append(static_cast<char>(length & 0xFF));
    bytes.append(body);
}

inline QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int value : values)
        bytes.append(static_cast<char>(value));
    return bytes;
}

// One code of one bit, for the symbol 0: a DC difference of 0, or the end of a block.
inline QByteArray oneCodeTable(int tableClass)
{
    QByteArray body = bytesOf({tableClass << 4, 1});
    body.append(15, '\0');
    body.append('\0');
    return body;
}

// components is 1 (grey) or 3, all at full resolution. A baseline picture has its one scan; a
// progressive one a DC scan and then `scans - 1` AC scans, one component each in turn.
inline QByteArray emptyScansJpeg(int width, int height, int components, bool progressive,
                                 int scans = 1)
{
    QByteArray bytes;
    appendMarker(bytes, 0xD8);
    QByteArray quantisation(1, '\0');
    quantisation.append(64, '\1');
    appendMarker(bytes, 0xDB, quantisation);
    QByteArray frame =
        bytesOf({8, height >> 8, height & 0xFF, width >> 8, width & 0xFF, components});
    for (int c = 1; c <= components; ++c)
        frame.append(bytesOf({c, 0x11, 0}));
    appendMarker(bytes, progressive ? 0xC2 : 0xC0, frame);
    appendMarker(bytes, 0xC4, oneCodeTable(0));
    appendMarker(bytes, 0xC4, oneCodeTable(1));

    QByteArray all(1, static_cast<char>(components));
    for (int c = 1; c <= components; ++c)
        all.append(bytesOf({c, 0x00}));
    // Baseline: every coefficient at once; progressive: the DC coefficients first.
    all.append(progressive ? bytesOf({0, 0, 0}) : bytesOf({0, 63, 0}));
    appendMarker(bytes, 0xDA, all);
    for (int scan = 1; scan < scans; ++scan)
        appendMarker(bytes, 0xDA, bytesOf({1, scan % components + 1, 0x00, 1, 63, 0}));
    appendMarker(bytes, 0xD9);
    return bytes;
}

} // namespace tumbo::test
