// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFile.h"
#include "FailureText.h"
#include "SettingsText.h"
#include "support/OrdinaryUser.h"
#include "support/TempWorkDir.h"

#include <QFile>
#include <QSettings>
#include <QtTest>

#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>

using namespace tumbo;
using namespace tumbo::test;

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

const QString Conf = QStringLiteral("tumbo.conf");
const QString PreviewKey = QStringLiteral("board/scorePreview");
const std::string Precious = "[board]\nscorePreview=true\n; the user's own words\n";

// What stands at tumbo.conf before the run, made in the test's own folder.
enum class Standing
{
    LinkToFile,
    LinkToPipe,
    Pipe,
    Folder,
    JustTooLarge,
    LargestRead,
    Garbage,
};

void makeStanding(Standing standing)
{
    switch (standing) {
    case Standing::LinkToFile:
        writeFile("target.conf", Precious);
        fs::create_symlink("target.conf", "tumbo.conf");
        break;
    case Standing::LinkToPipe:
        QCOMPARE(::mkfifo("pipe", 0600), 0);
        fs::create_symlink("pipe", "tumbo.conf");
        break;
    case Standing::Pipe:
        QCOMPARE(::mkfifo("tumbo.conf", 0600), 0);
        break;
    case Standing::Folder:
        fs::create_directory("tumbo.conf");
        break;
    case Standing::JustTooLarge:
    case Standing::LargestRead: {
        // Settings first, then a comment to the size.
        std::string content = Precious + ";";
        const std::size_t size = SettingsFile::MaxBytes + (standing == Standing::JustTooLarge);
        content.resize(size - 1, 'x');
        writeFile("tumbo.conf", content + "\n");
        break;
    }
    case Standing::Garbage:
        writeFile("tumbo.conf", "\x00\xff\xfe[[board\n=true\n\x01\x02 scorePreview\n"
                                "[board]\nscorePreview=true\n\\\\\"\n"s);
        break;
    }
}

// What the name and anything it leads to hold, for comparing before and after.
std::string whatStands()
{
    std::string seen;
    for (const char* name : {"tumbo.conf", "target.conf", "pipe"}) {
        const fs::path path(name);
        std::error_code error;
        const fs::file_status link = fs::symlink_status(path, error);
        seen += std::string(name) + ":" + std::to_string(static_cast<int>(link.type()));
        if (link.type() == fs::file_type::symlink)
            seen += "->" + fs::read_symlink(path).string();
        if (link.type() == fs::file_type::regular)
            seen += "=" + readFile(name);
        seen += "\n";
    }
    return seen;
}

} // namespace

Q_DECLARE_METATYPE(Standing)

// The program's settings file: what QSettings kept loads, what is kept loads in QSettings, and
// whatever stands in the file's place is neither followed, waited on nor lost.
class SettingsFileTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempWorkDir> m_dir;

private slots:
    void init() { m_dir = std::make_unique<TempWorkDir>(); }
    void cleanup() { m_dir.reset(); }

    void linesAreReadAsQSettingsReadsThem_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("entries"); // "key=value;..." in key order
        QTest::newRow("sections and keys") << QByteArray("[board]\nscorePreview=true\n\n"
                                                         "[computerPlayers]\nspeed=fast\n")
                                           << "board/scorePreview=true;computerPlayers/speed=fast";
        QTest::newRow("the general section has no name")
            << QByteArray("[General]\nkept=1\n[a]\nb=2\n") << "a/b=2;kept=1";
        QTest::newRow("keys before any section are general")
            << QByteArray("x=1\n[a]\nx=2\n") << "a/x=2;x=1";
        QTest::newRow("blanks, comments and CR LF")
            << QByteArray("; note\r\n# note\r\n\r\n [a] \r\n  b = two words \r\n")
            << "a/b=two words";
        QTest::newRow("the last of a key twice") << QByteArray("[a]\nb=1\nb=2\n") << "a/b=2";
        QTest::newRow("a value holding an equals sign") << QByteArray("[a]\nb=c=d\n") << "a/b=c=d";
        QTest::newRow("lines that are no setting are passed over")
            << QByteArray("[a\nno equals\n=no key\n[a]\nb=1") << "a/b=1";
        QTest::newRow("nothing") << QByteArray() << "";
    }

    void linesAreReadAsQSettingsReadsThem()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, entries);
        QStringList read;
        for (const auto& [key, value] :
             parseSettings(std::string_view(text.constData(), text.size())))
            read << QString::fromStdString(key + "=" + value);
        QCOMPARE(read.join(QLatin1Char(';')), entries);
    }

    void choicesGoBothWaysWithQSettings()
    {
        {
            QSettings earlier(Conf, QSettings::IniFormat);
            earlier.setValue(QStringLiteral("computerPlayers/speed"), QStringLiteral("slow"));
            earlier.setValue(QStringLiteral("window/other"), QStringLiteral("kept, as it was"));
            earlier.setValue(QStringLiteral("general"), QStringLiteral("also"));
        }
        SettingsFile settings(Conf);
        QCOMPARE(settings.value(QStringLiteral("computerPlayers/speed")), QStringLiteral("slow"));
        QCOMPARE(settings.value(QStringLiteral("general")), QStringLiteral("also"));
        QCOMPARE(settings.value(QStringLiteral("window/other")), QStringLiteral("kept, as it was"));
        QCOMPARE(settings.value(PreviewKey), QString());

        // Another copy keeps a choice meanwhile; it is not undone by this copy's.
        QSettings(Conf, QSettings::IniFormat)
            .setValue(QStringLiteral("computerPlayers/speed"), QStringLiteral("instant"));
        QVERIFY(settings.setValue(PreviewKey, QStringLiteral("true")).ok());

        QSettings later(Conf, QSettings::IniFormat);
        QCOMPARE(later.status(), QSettings::NoError);
        QCOMPARE(later.value(PreviewKey).toString(), QStringLiteral("true"));
        QCOMPARE(later.value(QStringLiteral("computerPlayers/speed")).toString(),
                 QStringLiteral("instant"));
        QCOMPARE(later.value(QStringLiteral("window/other")).toString(),
                 QStringLiteral("kept, as it was"));
        QCOMPARE(later.value(QStringLiteral("general")).toString(), QStringLiteral("also"));
        QCOMPARE(SettingsFile(Conf).value(PreviewKey), QStringLiteral("true"));
    }

    void aMissingFileAndFolderAreMade()
    {
        SettingsFile settings(QStringLiteral("config/tumbo/tumbo.conf"));
        QCOMPARE(settings.value(PreviewKey), QString());
        QVERIFY(settings.setValue(PreviewKey, QStringLiteral("false")).ok());
        QCOMPARE(readFile("config/tumbo/tumbo.conf"), std::string("[board]\nscorePreview=false\n"));
    }

    void whatKilledWritesLeftIsRemovedUnlessHeld()
    {
        writeFile("tumbo.conf", Precious);
        for (const char* name : {"tumbo.conf.a1B2c3", "tumbo.conf.h0ld3n", "tumbo.conf.bak"})
            writeFile(name, "[board]\n");
        // Another copy of the game writing its settings at this moment holds its file.
        const int held = ::open("tumbo.conf.h0ld3n", O_RDONLY | O_CLOEXEC);
        QCOMPARE(::flock(held, LOCK_EX), 0);
        const SettingsFile settings(Conf);
        ::close(held);
        QCOMPARE(settings.value(PreviewKey), QStringLiteral("true"));
        QCOMPARE(filesIn(m_dir->path()),
                 (std::set<std::string>{"tumbo.conf", "tumbo.conf.h0ld3n", "tumbo.conf.bak"}));
    }

    void whatStandsInTheFilesPlaceIsNeverHarmed_data()
    {
        QTest::addColumn<Standing>("standing");
        QTest::addColumn<QString>("readAtStart"); // the preview's value the run starts with
        QTest::addColumn<QString>("failure");     // why the choice is not kept; "" for kept
        QTest::newRow("a link to a file is read, never written through")
            << Standing::LinkToFile << "true"
            << "Cannot write \"tumbo.conf\": it is a symbolic link, and the game writes no file "
               "through a link";
        QTest::newRow("a link to a pipe is never waited on")
            << Standing::LinkToPipe << ""
            << "Cannot use \"tumbo.conf\": it is not a regular file";
        QTest::newRow("a pipe is never waited on")
            << Standing::Pipe << ""
            << "Cannot use \"tumbo.conf\": it is not a regular file";
        QTest::newRow("a folder") << Standing::Folder << ""
                                  << "Cannot use \"tumbo.conf\": it is not a regular file";
        QTest::newRow("one byte too large is not read")
            << Standing::JustTooLarge << ""
            << "Cannot read \"tumbo.conf\": it is larger than such a file can be";
        QTest::newRow("the largest file read") << Standing::LargestRead << "true"
                                               << "";
        QTest::newRow("garbage is no failure to write") << Standing::Garbage << "true"
                                                        << "";
    }

    void whatStandsInTheFilesPlaceIsNeverHarmed()
    {
        QFETCH(Standing, standing);
        QFETCH(QString, readAtStart);
        QFETCH(QString, failure);
        makeStanding(standing);
        const std::string before = whatStands();

        SettingsFile settings(Conf);
        QCOMPARE(settings.value(PreviewKey), readAtStart);
        const Status kept = settings.setValue(PreviewKey, QStringLiteral("false"));
        QCOMPARE(kept.ok() ? QString() : FailureText::of(kept.error()), failure);
        QCOMPARE(settings.value(PreviewKey), QStringLiteral("false"));

        if (!failure.isEmpty()) {
            QCOMPARE(whatStands(), before);
        } else {
            QSettings later(Conf, QSettings::IniFormat);
            QCOMPARE(later.status(), QSettings::NoError);
            QCOMPARE(later.value(PreviewKey).toString(), QStringLiteral("false"));
        }
    }

    void aFileNobodyMayReadIsNotReplaced()
    {
        if (runningAsRoot())
            QSKIP(RootIsNotRefused);
        writeFile("tumbo.conf", Precious);
        QCOMPARE(::chmod("tumbo.conf", 0200), 0);
        SettingsFile settings(Conf);
        QCOMPARE(settings.value(PreviewKey), QString());
        const Status kept = settings.setValue(PreviewKey, QStringLiteral("false"));
        QVERIFY(!kept.ok());
        QCOMPARE(FailureText::of(kept.error()),
                 QStringLiteral("Cannot read \"tumbo.conf\": Permission denied"));
        QCOMPARE(::chmod("tumbo.conf", 0600), 0);
        QCOMPARE(readFile("tumbo.conf"), Precious);
    }
};

QTEST_GUILESS_MAIN(SettingsFileTest)
#include "SettingsFileTest.moc"
