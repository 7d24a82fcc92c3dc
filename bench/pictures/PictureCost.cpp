// SPDX-License-Identifier: GPL-3.0-or-later
// Decodes one picture file as the board shows it, or writes the pictures worth measuring:
//   picture_cost decode FILE [WIDTH HEIGHT]   prints the time taken and the outcome
//   picture_cost make DIR                     writes the hostile pictures and a large real one
// measure-pictures runs it under /usr/bin/time for the peak memory.
#include "JpegDecoder.h"
#include "TestPictures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A camera-like photo: smooth shading under fine grain, which compresses as photos do.
QByteArray photoJpeg(int width, int height, bool progressive)
{
    std::mt19937 grain(7);
    const auto pixel = [&grain, width, height](int x, int y, unsigned char* p) {
        const int noise = static_cast<int>(grain() % 24);
        p[0] = static_cast<unsigned char>((x * 255 / width + noise) & 0xFF);
        p[1] = static_cast<unsigned char>((y * 255 / height + noise) & 0xFF);
        p[2] = static_cast<unsigned char>(128 + noise);
    };
    return tumbo::test::encodeJpeg(width, height, 3, JCS_RGB, pixel, 85, progressive);
}

int make(const QString& dir)
{
    using tumbo::test::emptyScansJpeg;
    const struct
    {
        const char* name;
        QByteArray bytes;
    } pictures[] = {
        {"header-baseline-8192.jpg", emptyScansJpeg(8192, 8192, 3, false)},
        {"header-progressive-8192.jpg", emptyScansJpeg(8192, 8192, 3, true)},
        {"scans-progressive-8192.jpg", emptyScansJpeg(8192, 8192, 3, true, 10000)},
        // The most blocks a picture in several scans may have.
        {"scans-progressive-3344.jpg", emptyScansJpeg(3344, 3344, 3, true, 10000)},
        {"photo-baseline-4000x3000.jpg", photoJpeg(4000, 3000, false)},
        {"photo-progressive-4000x3000.jpg", photoJpeg(4000, 3000, true)},
    };
    for (const auto& picture : pictures) {
        if (!writeFile(dir + QLatin1Char('/') + QLatin1String(picture.name), picture.bytes)) {
            std::fprintf(stderr, "cannot write %s\n", picture.name);
            return 1;
        }
        std::printf("%-34s %9lld bytes\n", picture.name,
                    static_cast<long long>(picture.bytes.size()));
    }
    return 0;
}

int decode(const QString& path, QSize frame)
{
    QElapsedTimer timer;
    timer.start();
    const tumbo::JpegResult result = tumbo::decodeJpegFile(path, frame);
    const qint64 ms = timer.elapsed();
    if (result.ok())
        std::printf("%6lld ms  %d x %d\n", static_cast<long long>(ms), result.image.width(),
                    result.image.height());
    else
        std::printf("%6lld ms  refused: %s\n", static_cast<long long>(ms), result.error.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // No window system: the decoder needs only QImage.
    QGuiApplication::setAttribute(Qt::AA_Use96Dpi);
    if (argc == 3 && std::strcmp(argv[1], "make") == 0)
        return make(QString::fromLocal8Bit(argv[2]));
    if ((argc == 3 || argc == 5) && std::strcmp(argv[1], "decode") == 0) {
        const QSize frame = argc == 5 ? QSize(std::atoi(argv[3]), std::atoi(argv[4])) : QSize();
        return decode(QString::fromLocal8Bit(argv[2]), frame);
    }
    std::fprintf(stderr, "usage: %s decode FILE [WIDTH HEIGHT] | make DIR\n", argv[0]);
    return 2;
}
