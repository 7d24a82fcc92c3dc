// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureImport.h"
#include "JpegDecoder.h"
#include "PlayerPictures.h"
#include "TestPictures.h"
#include "support/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tumbo {
namespace {

// Bands of green, red and blue across the picture (or down it), the red one the middle half.
QImage bands(QSize size, Qt::Orientation across)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const bool wide = across == Qt::Horizontal;
    const int length = wide ? size.width() : size.height();
    const auto band = [&](int from, int to, Qt::GlobalColor colour) {
        painter.fillRect(wide ? QRect(from, 0, to - from, size.height())
                              : QRect(0, from, size.width(), to - from),
                         colour);
    };
    band(0, length * 3 / 10, Qt::green);
    band(length * 3 / 10, length * 7 / 10, Qt::red);
    band(length * 7 / 10, length, Qt::blue);
    return image;
}

QImage solid(QSize size, Qt::GlobalColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Left half red, right half blue.
QByteArray halvesJpeg(int width, int height)
{
    return test::encodeJpeg(width, height, 3, JCS_RGB, [width](int x, int, unsigned char* rgb) {
        rgb[0] = x < width / 2 ? 255 : 0;
        rgb[1] = 0;
        rgb[2] = x < width / 2 ? 0 : 255;
    });
}

// The JPEG with an Exif orientation tag, as a camera held upright writes it; 6 is "turn a
// quarter clockwise to view".
QByteArray withOrientation(QByteArray jpeg, int orientation)
{
    QByteArray exif("Exif\0\0", 6);
    exif += test::bytesOf({'M', 'M', 0, 42, 0, 0, 0, 8});      // big-endian TIFF, IFD at 8
    exif += test::bytesOf({0, 1});                             // one entry
    exif += test::bytesOf({0x01, 0x12, 0, 3, 0, 0, 0, 1});     // Orientation, SHORT, 1 value
    exif += test::bytesOf({0, orientation, 0, 0, 0, 0, 0, 0}); // its value; no next IFD
    QByteArray marker;
    test::appendMarker(marker, 0xE1, exif);
    return jpeg.insert(2, marker);
}

QByteArray encoded(const QImage& image, const char* format)
{
    const QByteArray bytes = test::encodedPicture(image, format);
    [&] { QVERIFY2(!bytes.isEmpty(), format); }();
    return bytes;
}

void writeBytes(const QString& file, const QByteArray& bytes)
{
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(bytes), bytes.size());
}

// The plain colour a pixel is closest to, allowing for JPEG's blur at the edges of colours.
QString colourAt(const QImage& image, int x, int y)
{
    const QColor pixel = image.pixelColor(x, y);
    const std::pair<const char*, QColor> named[] = {{"green", Qt::green},
                                                    {"red", Qt::red},
                                                    {"blue", Qt::blue},
                                                    {"white", Qt::white},
                                                    {"black", Qt::black}};
    const char* nearest = "";
    int best = 1 << 30;
    for (const auto& [name, colour] : named) {
        const int distance = std::abs(pixel.red() - colour.red()) +
                             std::abs(pixel.green() - colour.green()) +
                             std::abs(pixel.blue() - colour.blue());
        if (distance < best) {
            best = distance;
            nearest = name;
        }
    }
    return QString::fromLatin1(nearest);
}

// The colours near the top left, top right, bottom left and bottom right corners.
QStringList corners(const QImage& image)
{
    const int right = image.width() - 4;
    const int bottom = image.height() - 4;
    return {colourAt(image, 3, 3), colourAt(image, right, 3), colourAt(image, 3, bottom),
            colourAt(image, right, bottom)};
}

const QStringList AllRed{"red", "red", "red", "red"};

} // namespace

class PictureImportTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_previousDir;

    // The working directory is a folder of its own inside the temporary one, so that a write
    // beside it would show.
    static QString workFolder() { return QStringLiteral("work"); }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_previousDir = QDir::currentPath();
        QDir top(m_dir.path());
        QVERIFY(top.removeRecursively());
        QVERIFY(QDir().mkpath(top.filePath(workFolder())));
        QVERIFY(QDir::setCurrent(top.filePath(workFolder())));
    }
    void cleanup() { QDir::setCurrent(m_previousDir); }

    void aPictureIsCutToTheFrameUndistorted_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("format");   // one Qt must read, or the row is skipped
        QTest::addColumn<QStringList>("colours"); // at the corners, top left first

        QTest::newRow("a wide PNG keeps its middle")
            << "wide.png" << encoded(bands({500, 165}, Qt::Horizontal), "PNG") << QByteArray("png")
            << AllRed;
        QTest::newRow("a tall PNG keeps its middle")
            << "tall.png" << encoded(bands({167, 500}, Qt::Vertical), "PNG") << QByteArray("png")
            << AllRed;
        QTest::newRow("a picture far larger than the frame keeps its middle")
            << "photo.png" << encoded(bands({3000, 1000}, Qt::Horizontal), "PNG")
            << QByteArray("png") << AllRed;
        QTest::newRow("a tiny picture fills the frame")
            << "icon.bmp" << encoded(solid({3, 2}, Qt::red), "BMP") << QByteArray("bmp") << AllRed;
        QTest::newRow("a PNG named .jpg is read for what it is")
            << "renamed.jpg" << encoded(bands({500, 165}, Qt::Horizontal), "PNG")
            << QByteArray("png") << AllRed;
        QTest::newRow("a JPEG named .png is read for what it is")
            << "renamed.png" << halvesJpeg(60, 20) << QByteArray("jpeg")
            << QStringList{"red", "blue", "red", "blue"};
        QTest::newRow("a camera's sideways JPEG comes upright")
            << "camera.jpg" << withOrientation(halvesJpeg(60, 20), 6) << QByteArray("jpeg")
            << QStringList{"red", "red", "blue", "blue"};
        QTest::newRow("transparent parts turn white, not black")
            << "clear.png" << encoded(solid({50, 50}, Qt::transparent), "PNG") << QByteArray("png")
            << QStringList{"white", "white", "white", "white"};
        const QImage red = solid({60, 60}, Qt::red);
        QTest::newRow("a WebP picture")
            << "red.webp"
            << (QImageReader::supportedImageFormats().contains("webp") ? encoded(red, "WEBP")
                                                                       : QByteArray())
            << QByteArray("webp") << AllRed;
    }

    void aPictureIsCutToTheFrameUndistorted()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, format);
        QFETCH(QStringList, colours);
        if (!QImageReader::supportedImageFormats().contains(format))
            QSKIP(
                qPrintable(QStringLiteral("Qt reads no %1 here").arg(QString::fromLatin1(format))));
        writeBytes(file, bytes);

        const PictureImport::Framed framed = PictureImport::frame(file, PlayerPictureFrame);
        QVERIFY2(framed.ok(), qPrintable(framed.error));
        QCOMPARE(framed.image.size(), PlayerPictureFrame);
        QCOMPARE(corners(framed.image), colours);
    }

    void whatIsNoPictureIsRefusedWithItsReason_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray png = encoded(bands({100, 100}, Qt::Horizontal), "PNG");
        QTest::newRow("an empty file") << "file" << QByteArray("") << "";
        QTest::newRow("text named like a picture") << "file" << QByteArray("hello\n") << "";
        QTest::newRow("a PNG cut short") << "file" << png.left(png.size() / 2) << "";
        QTest::newRow("a JPEG of no picture but its start")
            << "file" << QByteArray("\xFF\xD8\xFF\xE0", 4) << "";
        QTest::newRow("a JPEG that scans without end is refused as the board refuses it")
            << "file" << test::emptyScansJpeg(16, 16, 3, true, 300)
            << QStringLiteral("more than %1 scans").arg(jpeg_limits::MaxScans);
        QTest::newRow("no such file") << "none" << QByteArray() << "No such file or directory";
        QTest::newRow("a folder") << "folder" << QByteArray() << "not a regular file";
        QTest::newRow("a pipe, which must not hold the game up")
            << "fifo" << QByteArray() << "not a regular file";
        QTest::newRow("a file over the limit")
            << "sparse" << QByteArray()
            << QStringLiteral("larger than %1 MB")
                   .arg(picture_import_limits::MaxFileBytes / (1024 * 1024));
    }

    void whatIsNoPictureIsRefusedWithItsReason()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString file = QStringLiteral("chosen.png");
        if (kind == "file")
            writeBytes(file, bytes);
        if (kind == "folder" || kind == "fifo")
            QVERIFY(test::putNonPicture(kind, file));
        if (kind == "sparse") {
            QFile sparse(file);
            QVERIFY(sparse.open(QIODevice::WriteOnly));
            QVERIFY(sparse.resize(picture_import_limits::MaxFileBytes + 1));
        }

        const PictureImport::Framed framed = PictureImport::frame(file, PlayerPictureFrame);
        QVERIFY(!framed.ok());
        QVERIFY(framed.image.isNull());
        const QString prefix = QStringLiteral("The picture \"chosen.png\" cannot be used: ");
        QVERIFY2(framed.error.startsWith(prefix), qPrintable(framed.error));
        QVERIFY2(framed.error.size() > prefix.size(), "the reason is given");
        QVERIFY2(framed.error.contains(reason), qPrintable(framed.error));
    }

    void theSavedPictureIsThePlayersJpegAndReplacesTheOldOne()
    {
        QVERIFY(solid({8, 8}, Qt::blue).save(QStringLiteral("Ann.jpg"), "JPG"));
        writeBytes(QStringLiteral("chosen.png"), encoded(bands({500, 165}, Qt::Horizontal), "PNG"));
        const PictureImport::Framed framed =
            PictureImport::frame(QStringLiteral("chosen.png"), PlayerPictureFrame);
        QVERIFY2(framed.ok(), qPrintable(framed.error));

        QCOMPARE(framed.image.size(), PlayerPictureFrame);
        QVERIFY(PictureImport::save("Ann", framed.jpeg).ok());
        const JpegResult saved = decodeJpegFile(QStringLiteral("Ann.jpg"));
        QVERIFY2(saved.ok(), saved.error.c_str());
        QCOMPARE(saved.image.size(), PlayerPictureFrame);
        QCOMPARE(corners(saved.image), AllRed);
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden | QDir::System),
                 (QStringList{"Ann.jpg", "chosen.png"}));
    }

    void aLinkInThePicturesPlaceIsNeverWrittenThrough()
    {
        const QByteArray elsewhere("someone else's file");
        writeBytes(QStringLiteral("../elsewhere.jpg"), elsewhere);
        QVERIFY(QFile::link(QStringLiteral("../elsewhere.jpg"), QStringLiteral("Ann.jpg")));
        const Status saved = PictureImport::save("Ann", encoded(solid({8, 8}, Qt::red), "JPG"));
        QVERIFY(!saved.ok());
        QCOMPARE(saved.error(), (Failure{FailureKind::CannotWriteLink, "Ann.jpg", {}}));
        QVERIFY(QFileInfo(QStringLiteral("Ann.jpg")).isSymLink());
        QFile target(QStringLiteral("../elsewhere.jpg"));
        QVERIFY(target.open(QIODevice::ReadOnly));
        QCOMPARE(target.readAll(), elsewhere);
    }

    void onlyARegularFileIsReplaced_data()
    {
        QTest::addColumn<QString>("standing");
        QTest::newRow("a pipe someone reads") << "read pipe";
        QTest::newRow("a pipe nobody reads") << "pipe";
        QTest::newRow("a folder") << "folder";
    }

    void onlyARegularFileIsReplaced()
    {
        QFETCH(QString, standing);
        int reader = -1;
        if (standing == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(QStringLiteral("Ann.jpg")));
        } else {
            QCOMPARE(::mkfifo("Ann.jpg", 0600), 0);
            if (standing == QLatin1String("read pipe"))
                reader = ::open("Ann.jpg", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        }
        const Status saved = PictureImport::save("Ann", encoded(solid({8, 8}, Qt::red), "JPG"));
        QVERIFY2(!saved.ok(), "a picture that went elsewhere was reported saved");
        QCOMPARE(saved.error(), (Failure{FailureKind::NotARegularFile, "Ann.jpg", {}}));
        if (reader >= 0) {
            char byte = 0;
            const ssize_t got = ::read(reader, &byte, 1);
            ::close(reader);
            QVERIFY2(got <= 0, "the picture went into the pipe");
        }
        QCOMPARE(
            QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            QStringList{"Ann.jpg"});
    }

    void leftoversOfKilledSavesAreRemovedUnlessHeld()
    {
        const QStringList removed{"Ann.jpg.a1B2c3", "Bob Smith.jpg.ZZZZZZ", "Zo\u00eb.jpg.x1y2z3"};
        const QStringList kept{"Ann.jpg",         "Ann.jpg.bak",         "Ann.jpg.a1B2c",
                               "Ann.jpg.a1B2c3d", "Ann.JPG.a1B2c3",      ".jpg.a1B2c3",
                               "Ann.DAT.a1B2c3",  "PlayerNm.Dat.a1B2c3", "Ann.png.a1B2c3"};
        for (const QStringList& names : {removed, kept})
            for (const QString& name : names)
                writeBytes(name, "\xFF\xD8\xFF");
        // Another copy of the game saving Cy's picture at this moment holds its file.
        writeBytes(QStringLiteral("Cy.jpg.h0ld3n"), "\xFF\xD8\xFF");
        const int held = ::open("Cy.jpg.h0ld3n", O_RDONLY | O_CLOEXEC);
        QCOMPARE(::flock(held, LOCK_EX), 0);
        // Only plain files are a save's own.
        writeBytes(QStringLiteral("../elsewhere.jpg"), "someone else's");
        QVERIFY(QFile::link(QStringLiteral("../elsewhere.jpg"), QStringLiteral("Di.jpg.L1nk00")));
        QVERIFY(QDir().mkdir(QStringLiteral("Ed.jpg.D1r000")));

        PictureImport::removeLeftovers();
        ::close(held);

        QStringList expected =
            kept + QStringList{"Cy.jpg.h0ld3n", "Di.jpg.L1nk00", "Ed.jpg.D1r000"};
        expected.sort();
        QStringList left =
            QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        left.sort();
        QCOMPARE(left, expected);
        QFile target(QStringLiteral("../elsewhere.jpg"));
        QVERIFY(target.open(QIODevice::ReadOnly));
        QCOMPARE(target.readAll(), QByteArray("someone else's"));
    }

    void aCopyKilledWhileSavingLeavesNoLeftoverAfterTheNextStart()
    {
        const QByteArray first = encoded(solid({40, 40}, Qt::red), "JPG");
        const QByteArray second = encoded(bands({400, 300}, Qt::Vertical), "JPG");
        for (int run = 0; run < 30; ++run) {
            test::ChildProcess copy([&] {
                for (int round = 0;; ++round) {
                    const Status saved = PictureImport::save("Ann", round % 2 ? first : second);
                    if (!saved.ok())
                        return std::string("the save failed");
                }
            });
            QVERIFY(copy.started());
            // Kills that land at different points of a save.
            std::this_thread::sleep_for(std::chrono::microseconds(300 + 700 * (run % 9)));
            copy.kill();
            QCOMPARE(copy.finish(), std::string());

            PictureImport::removeLeftovers();

            const QStringList left = QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                      QDir::Hidden | QDir::System);
            QVERIFY2(left.isEmpty() || left == QStringList{"Ann.jpg"},
                     qPrintable(left.join(QLatin1Char(' '))));
            QFile saved(QStringLiteral("Ann.jpg"));
            if (saved.open(QIODevice::ReadOnly)) {
                const QByteArray bytes = saved.readAll();
                QVERIFY2(bytes == first || bytes == second, "the picture is one whole picture");
            }
        }
    }

    void aNameThatNamesNoFileWritesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a name that climbs out of the folder") << "../Ann";
        QTest::newRow("a name with a folder in it") << "pics/Ann";
        QTest::newRow("no name") << "";
    }

    void aNameThatNamesNoFileWritesNothing()
    {
        QFETCH(QString, name);
        QVERIFY(QDir().mkdir(QStringLiteral("pics")));
        QVERIFY(
            !PictureImport::save(name.toStdString(), encoded(solid({8, 8}, Qt::red), "JPG")).ok());
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"pics"});
        QCOMPARE(QDir(QStringLiteral("pics")).entryList(QDir::Files), QStringList());
        QCOMPARE(QDir(QStringLiteral("..")).entryList(QDir::Files), QStringList());
    }
};

} // namespace tumbo

QTEST_GUILESS_MAIN(tumbo::PictureImportTest)
#include "PictureImportTest.moc"
