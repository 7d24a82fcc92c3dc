// SPDX-License-Identifier: GPL-3.0-or-later
#include "LazySoundPlayer.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QtTest>

using namespace tumbo;

class LazySoundPlayerTest : public QObject
{
    Q_OBJECT

private slots:
    void withoutTheModuleTheGameIsSilent()
    {
        QTemporaryDir empty;
        LazySoundPlayer player({empty.path(), QStringLiteral("/nonexistent")});
        player.play("Rolldice.wav", SoundMode::Async);
        player.play("doh.wav", SoundMode::Sync);
        QVERIFY(!player.moduleLoaded());
    }

    void aBrokenModuleIsPassedOverForTheNextPlace()
    {
        QTemporaryDir broken;
        QFile fake(QDir(broken.path()).filePath(LazySoundPlayer::moduleFileName()));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        fake.write("not a shared library");
        fake.close();
        QTemporaryDir work;
        QDir::setCurrent(work.path());
        LazySoundPlayer player({broken.path(), QStringLiteral(TUMBO_SOUND_MODULE_DIR)});
        QVERIFY2(!player.moduleLoaded(), "nothing is loaded before the first sound");
        // The real module plays nothing for a missing file, and returns.
        player.play("NoSuchSound", SoundMode::Sync);
        player.play("NoSuchSound", SoundMode::Async);
        QVERIFY(player.moduleLoaded());
    }

    void handsTheSoundDirectoriesToTheModule_data()
    {
        QTest::addColumn<QStringList>("directories");
        QTest::newRow("none, when the program names none") << QStringList{};
        QTest::newRow("all of them, in order")
            << QStringList{"/opt/tumbo/sounds", "/usr/share/tumbo/sounds", "relative/sounds"};
        QTest::newRow("letters beyond ASCII and spaces unchanged")
            << QStringList{QString::fromUtf8("/home/jörg/Würfel spiel/sounds")};
    }

    void handsTheSoundDirectoriesToTheModule()
    {
        QFETCH(QStringList, directories);
        LazySoundPlayer player({QStringLiteral(FAKE_SOUND_MODULE_DIR)}, directories);
        player.play("Yes", SoundMode::Sync);
        QVERIFY(player.moduleLoaded());

        // The same file, so the same loaded library and the directories it kept.
        QLibrary module(QDir(FAKE_SOUND_MODULE_DIR).filePath(LazySoundPlayer::moduleFileName()));
        QVERIFY2(module.load(), qPrintable(module.errorString()));
        const auto count = reinterpret_cast<int (*)()>(module.resolve("fakeSoundDirectoryCount"));
        const auto directory =
            reinterpret_cast<const char* (*)(int)>(module.resolve("fakeSoundDirectory"));
        QVERIFY(count && directory);
        QStringList received;
        for (int i = 0; i < count(); ++i)
            received << QFile::decodeName(directory(i));
        QCOMPARE(received, directories);
    }
};

QTEST_MAIN(LazySoundPlayerTest)
#include "LazySoundPlayerTest.moc"
