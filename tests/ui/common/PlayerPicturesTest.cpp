// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerPictures.h"
#include "ComputerPlayers.h"
#include "TestPictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

namespace tumbo {
namespace {

void writePicture(const QString& file, QSize size, QColor colour = Qt::red)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(file, "JPG"));
}

void writeBytes(const QString& file, const QByteArray& bytes)
{
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(bytes), bytes.size());
}

// Puts the file's modification time back, so that only its content differs.
void setModified(const QString& file, const timespec& modified)
{
    const timespec times[2] = {modified, modified};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
}

timespec modifiedOf(const QString& file)
{
    struct stat status
    {
    };
    [&] { QCOMPARE(::stat(QFile::encodeName(file).constData(), &status), 0); }();
    return status.st_mtim;
}

} // namespace

class PlayerPicturesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_previousDir;

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_previousDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
        for (const QString& entry : QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                     QDir::System | QDir::Hidden)) {
            if (!QFile::remove(entry))
                QDir(entry).removeRecursively();
        }
    }
    void cleanup() { QDir::setCurrent(m_previousDir); }

    void onlyARegularFileIsAPicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("picture");
        QTest::newRow("a picture file") << "Ann"
                                        << "jpeg" << true;
        QTest::newRow("no file") << "Ann"
                                 << "none" << false;
        QTest::newRow("a link to a picture") << "Ann"
                                             << "link" << true;
        QTest::newRow("a link to nothing") << "Ann"
                                           << "dangling" << false;
        QTest::newRow("a pipe") << "Ann"
                                << "fifo" << false;
        QTest::newRow("a link to an endless device") << "Ann"
                                                     << "zero" << false;
        QTest::newRow("a folder") << "Ann"
                                  << "folder" << false;
        QTest::newRow("a name Qt would take for a resource") << ":Ann"
                                                             << "jpeg" << true;
        QTest::newRow("a name that cannot name a file") << "a/b"
                                                        << "none" << false;
    }

    // The rule is the same for the board and for the check when players are picked.
    void onlyARegularFileIsAPicture()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, picture);
        const QString file = QStringLiteral("./") + name + QStringLiteral(".jpg");
        if (kind == "jpeg" || kind == "link")
            writePicture(kind == "jpeg" ? file : QStringLiteral("elsewhere.jpg"), {8, 8});
        if (kind == "link")
            QVERIFY(QFile::link(QStringLiteral("elsewhere.jpg"), file));
        if (kind == "dangling")
            QVERIFY(QFile::link(QStringLiteral("gone.jpg"), file));
        if (kind == "fifo" || kind == "zero" || kind == "folder")
            QVERIFY(test::putNonPicture(kind, file));

        const std::string player = name.toStdString();
        QCOMPARE(playerPicturePath(player), file);
        QCOMPARE(hasPlayerPicture(player), picture);
        PlayerPictures pictures(QSize(8, 8));
        const PlayerPictures::Lookup found = pictures.find(player);
        QCOMPARE(found.image.isNull(), !picture);
        QCOMPARE(found.error, std::string());
    }

    void aPictureComesAtTheScaleOfTheFrame()
    {
        writePicture(QStringLiteral("Ann.jpg"), {800, 600});
        PlayerPictures pictures(QSize(167, 165));
        QCOMPARE(pictures.find("Ann").image.size(), QSize(300, 225));
    }

    void aPictureIsDecodedOnceUntilItsFileChanges()
    {
        writePicture(QStringLiteral("Ann.jpg"), {16, 16});
        PlayerPictures pictures(QSize(16, 16));
        QVERIFY(!pictures.find("Ann").image.isNull());

        // Same size, same time: only a fresh read would see the garbage.
        const timespec modified = modifiedOf(QStringLiteral("Ann.jpg"));
        const qint64 size = QFileInfo(QStringLiteral("Ann.jpg")).size();
        QFile file(QStringLiteral("Ann.jpg"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.write(QByteArray(size, 'x')) == size);
        file.close();
        setModified(QStringLiteral("Ann.jpg"), modified);
        QVERIFY2(!pictures.find("Ann").image.isNull(), "the kept picture is shown");

        setModified(QStringLiteral("Ann.jpg"), {modified.tv_sec + 10, 0});
        const PlayerPictures::Lookup changed = pictures.find("Ann");
        QVERIFY(changed.image.isNull());
        QVERIFY2(changed.error.find("Not a JPEG file") != std::string::npos, changed.error.c_str());
    }

    void aBrokenPictureIsReportedOncePerVersionOfTheFile()
    {
        writeBytes(QStringLiteral("Cy.jpg"), "no picture");
        PlayerPictures pictures(QSize(16, 16));
        const PlayerPictures::Lookup first = pictures.find("Cy");
        QVERIFY(first.image.isNull());
        QCOMPARE(QString::fromStdString(first.error),
                 QStringLiteral("./Cy.jpg: Not a JPEG file: starts with 0x6e 0x6f"));
        QCOMPARE(pictures.find("Cy").error, std::string());

        writePicture(QStringLiteral("Cy.jpg"), {16, 16});
        QVERIFY2(!pictures.find("Cy").image.isNull(), "a mended picture shows");
        writeBytes(QStringLiteral("Cy.jpg"), "broken once more");
        const PlayerPictures::Lookup again = pictures.find("Cy");
        QVERIFY(again.image.isNull());
        QCOMPARE(QString::fromStdString(again.error),
                 QStringLiteral("./Cy.jpg: Not a JPEG file: starts with 0x62 0x72"));
        QCOMPARE(pictures.find("Cy").error, std::string());

        // Another name is another report.
        writeBytes(QStringLiteral("Dee.jpg"), "no picture");
        QVERIFY(!pictures.find("Dee").error.empty());
    }

    void aComputerPlayerHasItsOwnPictureWhateverFileBearsItsName_data()
    {
        QTest::addColumn<QString>("kind"); // what lies in the folder under each computer's name
        QTest::newRow("no file") << "none";
        QTest::newRow("a broken file") << "broken";
        QTest::newRow("a pipe") << "fifo";
        QTest::newRow("a photo of its own") << "jpeg";
    }

    void aComputerPlayerHasItsOwnPictureWhateverFileBearsItsName()
    {
        QFETCH(QString, kind);
        std::vector<QImage> seen;
        PlayerPictures pictures(PlayerPictureFrame);
        for (const ComputerPlayer& computer : ComputerPlayers) {
            const QString file = QString::fromLatin1(computer.name) + QStringLiteral(".jpg");
            if (kind == "broken")
                writeBytes(file, "no picture");
            if (kind == "fifo")
                QVERIFY(test::putNonPicture(kind, file));
            if (kind == "jpeg")
                writePicture(file, {800, 600});

            QVERIFY2(hasPlayerPicture(computer.name), computer.name);
            const PlayerPictures::Lookup found = pictures.find(computer.name);
            QCOMPARE(found.error, std::string());
            // Drawn at twice the frame, decoded at the frame.
            QCOMPARE(found.image.size(), PlayerPictureFrame);
            seen.push_back(found.image);
        }
        for (std::size_t i = 0; i < seen.size(); ++i) {
            for (std::size_t j = i + 1; j < seen.size(); ++j)
                QVERIFY2(seen[i] != seen[j], "each computer player has a picture of its own");
        }
        // A person named like a computer but for the letter case is a person like any other.
        QVERIFY(!hasPlayerPicture("maven"));
        QVERIFY(pictures.find("maven").image.isNull());
    }

    void aPictureCopiedInLaterIsFoundAtTheNextLook()
    {
        PlayerPictures pictures(QSize(16, 16));
        QVERIFY(pictures.find("Ann").image.isNull());
        writePicture(QStringLiteral("Ann.jpg"), {16, 16});
        QVERIFY(!pictures.find("Ann").image.isNull());
        QVERIFY(QFile::remove(QStringLiteral("Ann.jpg")));
        QVERIFY2(pictures.find("Ann").image.isNull(), "a picture taken away is gone");
    }
};

} // namespace tumbo

QTEST_GUILESS_MAIN(tumbo::PlayerPicturesTest)
#include "PlayerPicturesTest.moc"
