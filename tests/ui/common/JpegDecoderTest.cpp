// SPDX-License-Identifier: GPL-3.0-or-later
#include "JpegDecoder.h"
#include "JpegResource.h"
#include "TestPictures.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <jpeglib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tumbo {
namespace {

using test::encodeJpeg;

// Red on the left half, blue on the right: a swapped channel order shows at once.
QByteArray redBlueJpeg(int width = 64, int height = 64)
{
    return encodeJpeg(width, height, 3, JCS_RGB, [width](int x, int, unsigned char* p) {
        const bool left = x < width / 2;
        p[0] = left ? 230 : 20;
        p[1] = 20;
        p[2] = left ? 20 : 230;
    });
}

QByteArray pngBytes()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The same picture, claiming a size no real picture of ours has.
QByteArray hugeClaimJpeg()
{
    QByteArray bytes = redBlueJpeg(16, 16);
    const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    // After the marker: length (2 bytes), precision (1), height (2), width (2).
    for (qsizetype at : {frame + 5, frame + 7}) {
        bytes[at] = static_cast<char>(0xEA);
        bytes[at + 1] = static_cast<char>(0x60);
    }
    return bytes;
}

QByteArray cmykJpeg()
{
    return encodeJpeg(8, 8, 4, JCS_CMYK, [](int, int, unsigned char* p) {
        p[0] = 10;
        p[1] = 200;
        p[2] = 30;
        p[3] = 0;
    });
}

bool isDark(QRgb c)
{
    return qGray(c) < 100;
}

bool isGreen(QRgb c)
{
    return qGreen(c) > qRed(c) + 80 && qGreen(c) > qBlue(c) + 80;
}

bool isPink(QRgb c)
{
    return qRed(c) > qGreen(c) + 80 && qBlue(c) > qGreen(c) + 40;
}

// The inner part of a die face: clear of the outline and the rounded corners.
constexpr int kInnerFrom = 16;
constexpr int kInnerTo = 128;

// Counts separate dark blobs in the inner part of the face.
int countPips(const QImage& image)
{
    const int side = kInnerTo - kInnerFrom;
    std::vector<bool> seen(static_cast<size_t>(side * side), false);
    int pips = 0;
    for (int y = kInnerFrom; y < kInnerTo; ++y) {
        for (int x = kInnerFrom; x < kInnerTo; ++x) {
            const auto index = [side](int px, int py) {
                return static_cast<size_t>((py - kInnerFrom) * side + (px - kInnerFrom));
            };
            if (seen[index(x, y)] || !isDark(image.pixel(x, y)))
                continue;
            ++pips;
            std::vector<QPoint> todo{{x, y}};
            seen[index(x, y)] = true;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                for (const QPoint step :
                     {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = p + step;
                    if (n.x() < kInnerFrom || n.x() >= kInnerTo || n.y() < kInnerFrom ||
                        n.y() >= kInnerTo || seen[index(n.x(), n.y())] || !isDark(image.pixel(n)))
                        continue;
                    seen[index(n.x(), n.y())] = true;
                    todo.push_back(n);
                }
            }
        }
    }
    return pips;
}

double shareOfInner(const QImage& image, bool (*matches)(QRgb))
{
    int count = 0;
    for (int y = kInnerFrom; y < kInnerTo; ++y)
        for (int x = kInnerFrom; x < kInnerTo; ++x)
            count += matches(image.pixel(x, y)) ? 1 : 0;
    const int side = kInnerTo - kInnerFrom;
    return static_cast<double>(count) / (side * side);
}

} // namespace

class JpegDecoderTest : public QObject
{
    Q_OBJECT

private slots:
    void dieFacesDecodeInAnyLetterCase_data();
    void dieFacesDecodeInAnyLetterCase();
    void unknownPictureNamesFailClearly_data();
    void unknownPictureNamesFailClearly();
    void colourPictureKeepsItsColours();
    void greyPictureDecodesAsGrey();
    void badBytesGiveLibjpegsText_data();
    void badBytesGiveLibjpegsText();
    void pictureCutShortInItsDataStillDecodesWithAWarning();
    void fileDecodesFromDisk();
    void missingFileGivesTheSystemsText();
    void fileOfGarbageNamesTheFileAndLibjpegsText();
    void pictureComesOutAtTheSmallestScaleThatCoversItsFrame_data();
    void pictureComesOutAtTheSmallestScaleThatCoversItsFrame();
    void hugeClaimsCostWhatTheFrameNeedsOrAreRefused_data();
    void hugeClaimsCostWhatTheFrameNeedsOrAreRefused();
    void onlyARegularFileOfAFewMegabytesIsRead_data();
    void onlyARegularFileOfAFewMegabytesIsRead();
};

void JpegDecoderTest::dieFacesDecodeInAnyLetterCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pips");
    QTest::addColumn<bool>("green");
    for (const char colour : {'g', 'p'}) {
        for (int value = 1; value <= 6; ++value) {
            const QString lower = QStringLiteral("die%1%2").arg(value).arg(QChar(colour));
            const QString mixed = QStringLiteral("Die%1%2").arg(value).arg(QChar(colour).toUpper());
            for (const QString& name : {lower, lower.toUpper(), mixed})
                QTest::addRow("%s", qPrintable(name)) << name << value << (colour == 'g');
        }
    }
}

void JpegDecoderTest::dieFacesDecodeInAnyLetterCase()
{
    QFETCH(QString, name);
    QFETCH(int, pips);
    QFETCH(bool, green);

    const JpegResult result = LoadJpegResource(name);
    QVERIFY2(result.ok(), result.error.c_str());
    QCOMPARE(result.warning, std::string());
    const QImage& face = result.image;
    // Twice the size the face is shown at, for screens of twice the density.
    QCOMPARE(face.size(), QSize(144, 144));

    const double faceColour = shareOfInner(face, green ? isGreen : isPink);
    const double otherColour = shareOfInner(face, green ? isPink : isGreen);
    QVERIFY2(faceColour > 0.5, qPrintable(QStringLiteral("face colour covers %1").arg(faceColour)));
    QCOMPARE(otherColour, 0.0);

    // Odd values have a pip in the middle, even ones never do.
    QCOMPARE(isDark(face.pixel(72, 72)), pips % 2 == 1);
    QCOMPARE(countPips(face), pips);
    // Outside the rounded corners the picture is the outline's black, never white: whatever of
    // it the board's cut keeps blends into the outline.
    for (const QPoint corner : {QPoint(0, 0), QPoint(143, 0), QPoint(0, 143), QPoint(143, 143)})
        QVERIFY(isDark(face.pixel(corner)));
}

void JpegDecoderTest::unknownPictureNamesFailClearly_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a die value beyond six") << QStringLiteral("die7g");
    QTest::newRow("a colour there is no picture for") << QStringLiteral("die1x");
    QTest::newRow("an empty name") << QString();
    QTest::newRow("a path leading out of the picture folder") << QStringLiteral("../jpeg/DIE1G");
    QTest::newRow("a name with a folder in it") << QStringLiteral("jpeg/DIE1G");
    QTest::newRow("a name padded with spaces") << QStringLiteral(" die1g ");
}

void JpegDecoderTest::unknownPictureNamesFailClearly()
{
    QFETCH(QString, name);
    const JpegResult result = LoadJpegResource(name);
    QVERIFY(!result.ok());
    QVERIFY(result.image.isNull());
    QCOMPARE(QString::fromStdString(result.error),
             QStringLiteral("No embedded picture named \"%1\"").arg(name));
}

void JpegDecoderTest::colourPictureKeepsItsColours()
{
    const JpegResult result = decodeJpeg(redBlueJpeg(64, 48));
    QVERIFY2(result.ok(), result.error.c_str());
    QCOMPARE(result.image.size(), QSize(64, 48));
    const QRgb left = result.image.pixel(8, 24);
    const QRgb right = result.image.pixel(56, 24);
    QVERIFY(qRed(left) > 200 && qBlue(left) < 50);
    QVERIFY(qBlue(right) > 200 && qRed(right) < 50);
}

void JpegDecoderTest::greyPictureDecodesAsGrey()
{
    const QByteArray bytes = encodeJpeg(32, 16, 1, JCS_GRAYSCALE, [](int x, int, unsigned char* p) {
        *p = static_cast<unsigned char>(x * 8);
    });
    const JpegResult result = decodeJpeg(bytes);
    QVERIFY2(result.ok(), result.error.c_str());
    QCOMPARE(result.image.format(), QImage::Format_Grayscale8);
    QCOMPARE(result.image.size(), QSize(32, 16));
    for (const int x : {0, 15, 31})
        QVERIFY(std::abs(qGray(result.image.pixel(x, 8)) - x * 8) <= 6);
}

void JpegDecoderTest::badBytesGiveLibjpegsText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const QByteArray jpeg = redBlueJpeg();
    QTest::newRow("garbage gives libjpeg's not-a-JPEG text with the first bytes")
        << QByteArray("garbage, not a picture") << "Not a JPEG file: starts with 0x67 0x61";
    QTest::newRow("an empty buffer is called empty") << QByteArray() << "Empty input file";
    QTest::newRow("a PNG is not taken for a JPEG")
        << pngBytes() << "Not a JPEG file: starts with 0x89 0x50";
    QTest::newRow("a JPEG cut inside its header is premature")
        << jpeg.left(40) << "Premature end of JPEG file";
    QTest::newRow("a lone start-of-image marker is premature")
        << QByteArray("\xFF\xD8", 2) << "Premature end of JPEG file";
    QTest::newRow("a CMYK JPEG is refused by name") << cmykJpeg() << "colour space CMYK";
    QTest::newRow("a JPEG claiming 60000 x 60000 pixels is refused")
        << hugeClaimJpeg() << "too large: 60000 x 60000";
}

void JpegDecoderTest::badBytesGiveLibjpegsText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const JpegResult result = decodeJpeg(bytes);
    QVERIFY(!result.ok());
    QVERIFY(result.image.isNull());
    QVERIFY2(QString::fromStdString(result.error).contains(message), result.error.c_str());
}

void JpegDecoderTest::pictureCutShortInItsDataStillDecodesWithAWarning()
{
    const QByteArray whole = redBlueJpeg(64, 64);
    // Halfway through the compressed rows, which follow the start-of-scan marker.
    const qsizetype scan = whole.indexOf(QByteArray("\xFF\xDA", 2));
    QVERIFY(scan > 0);
    const JpegResult result = decodeJpeg(whole.left(scan + (whole.size() - scan) / 2));
    QVERIFY2(result.ok(), result.error.c_str());
    QCOMPARE(result.warning, std::string("Premature end of JPEG file"));
    QCOMPARE(result.image.size(), QSize(64, 64));
    // What arrived is decoded properly; only the lost rows are filler.
    const QRgb topLeft = result.image.pixel(4, 2);
    const QRgb topRight = result.image.pixel(60, 2);
    QVERIFY(qRed(topLeft) > 200 && qBlue(topLeft) < 50);
    QVERIFY(qBlue(topRight) > 200 && qRed(topRight) < 50);
}

void JpegDecoderTest::fileDecodesFromDisk()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath("picture.jpg"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(redBlueJpeg(20, 10));
    file.close();

    const JpegResult result = decodeJpegFile(file.fileName());
    QVERIFY2(result.ok(), result.error.c_str());
    QCOMPARE(result.image.size(), QSize(20, 10));
}

void JpegDecoderTest::missingFileGivesTheSystemsText()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("absent.jpg");
    const JpegResult result = decodeJpegFile(path);
    QVERIFY(!result.ok());
    QCOMPARE(QString::fromStdString(result.error),
             path + ": " + QString::fromLocal8Bit(std::strerror(ENOENT)));
}

void JpegDecoderTest::fileOfGarbageNamesTheFileAndLibjpegsText()
{
    QTemporaryDir dir;
    QFile file(dir.filePath("notes.jpg"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("these are notes, not a picture");
    file.close();

    const JpegResult result = decodeJpegFile(file.fileName());
    QVERIFY(!result.ok());
    QCOMPARE(QString::fromStdString(result.error),
             file.fileName() + ": Not a JPEG file: starts with 0x74 0x68");
}

void JpegDecoderTest::pictureComesOutAtTheSmallestScaleThatCoversItsFrame_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QSize>("decoded");
    // The picture is 800 x 600; libjpeg scales by eighths.
    QTest::newRow("no frame: full size") << QSize() << QSize(800, 600);
    QTest::newRow("the board's frame: three eighths") << QSize(167, 165) << QSize(300, 225);
    QTest::newRow("a frame one eighth fills exactly") << QSize(100, 75) << QSize(100, 75);
    QTest::newRow("one pixel more takes the next scale") << QSize(101, 75) << QSize(200, 150);
    QTest::newRow("the taller side decides") << QSize(10, 300) << QSize(400, 300);
    QTest::newRow("a frame larger than the picture: never enlarged")
        << QSize(1000, 1000) << QSize(800, 600);
}

void JpegDecoderTest::pictureComesOutAtTheSmallestScaleThatCoversItsFrame()
{
    QFETCH(QSize, frame);
    QFETCH(QSize, decoded);
    const JpegResult result = decodeJpeg(redBlueJpeg(800, 600), frame);
    QVERIFY2(result.ok(), result.error.c_str());
    QCOMPARE(result.image.size(), decoded);
    const QRgb left = result.image.pixel(decoded.width() / 8, decoded.height() / 2);
    const QRgb right = result.image.pixel(decoded.width() * 7 / 8, decoded.height() / 2);
    QVERIFY(qRed(left) > 200 && qBlue(left) < 50);
    QVERIFY(qBlue(right) > 200 && qRed(right) < 50);
}

void JpegDecoderTest::hugeClaimsCostWhatTheFrameNeedsOrAreRefused_data()
{
    using test::emptyScansJpeg;
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("decoded");
    QTest::addColumn<QString>("refusal");
    const QSize none;
    QTest::newRow("a 150-byte header of 8192 x 8192 in one scan comes out at an eighth")
        << emptyScansJpeg(8192, 8192, 3, false) << QSize(1024, 1024) << "";
    QTest::newRow("a 150-byte header of 8192 x 8192 in several scans is refused")
        << emptyScansJpeg(8192, 8192, 3, true) << none
        << "too large: 8192 x 8192 pixels in several scans";
    QTest::newRow("as many empty scans as the limit allows still decode")
        << emptyScansJpeg(256, 256, 1, true, jpeg_limits::MaxScans) << QSize(96, 96) << "";
    QTest::newRow("thousands of empty scans stop at the limit")
        << emptyScansJpeg(256, 256, 1, true, 10000) << none
        << QStringLiteral("more than %1 scans").arg(jpeg_limits::MaxScans);
}

// The size comes from the header alone: whatever the data, memory follows the frame.
void JpegDecoderTest::hugeClaimsCostWhatTheFrameNeedsOrAreRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, decoded);
    QFETCH(QString, refusal);
    const JpegResult result = decodeJpeg(bytes, QSize(96, 96));
    if (refusal.isEmpty()) {
        QVERIFY2(result.ok(), result.error.c_str());
        QCOMPARE(result.image.size(), decoded);
    } else {
        QVERIFY(!result.ok());
        QVERIFY2(QString::fromStdString(result.error).contains(refusal), result.error.c_str());
    }
}

void JpegDecoderTest::onlyARegularFileOfAFewMegabytesIsRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("refusal");
    const QString notRegular = QStringLiteral("not a regular file, so not read as a picture");
    const QString tooLarge = QStringLiteral("larger than 8 MB, too large for a picture");
    QTest::newRow("a pipe nobody writes to") << "fifo" << notRegular;
    QTest::newRow("a link to an endless device") << "zero" << notRegular;
    QTest::newRow("a folder") << "folder" << notRegular;
    QTest::newRow("a sparse file of 3 GB") << "sparse" << tooLarge;
    QTest::newRow("a picture one byte over the limit") << "over" << tooLarge;
    QTest::newRow("a picture padded to the limit") << "limit" << QString();
}

void JpegDecoderTest::onlyARegularFileOfAFewMegabytesIsRead()
{
    QFETCH(QString, kind);
    QFETCH(QString, refusal);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("Ann.jpg");
    // Data after the end-of-picture marker is ignored, so padding keeps the picture whole.
    const auto padded = [&](qint64 size) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray picture = redBlueJpeg(16, 16);
        file.write(picture);
        file.write(QByteArray(size - picture.size(), '\0'));
    };
    if (kind == "sparse") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(3LL * 1024 * 1024 * 1024));
    } else if (kind == "over") {
        padded(jpeg_limits::MaxFileBytes + 1);
    } else if (kind == "limit") {
        padded(jpeg_limits::MaxFileBytes);
    } else {
        QVERIFY(test::putNonPicture(kind, path));
    }

    const JpegResult result = decodeJpegFile(path, QSize(8, 8));
    if (refusal.isEmpty()) {
        QVERIFY2(result.ok(), result.error.c_str());
        QCOMPARE(result.image.size(), QSize(8, 8));
    } else {
        QVERIFY(!result.ok());
        QCOMPARE(QString::fromStdString(result.error), path + ": " + refusal);
    }
}

} // namespace tumbo

QTEST_GUILESS_MAIN(tumbo::JpegDecoderTest)
#include "JpegDecoderTest.moc"
