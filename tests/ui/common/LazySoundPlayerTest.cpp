#include "LazySoundPlayer.h"

#include <QDir>
#include <QFile>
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
};

QTEST_MAIN(LazySoundPlayerTest)
#include "LazySoundPlayerTest.moc"
