// SPDX-License-Identifier: GPL-3.0-or-later
// How long a Sync play of each of the game's waiting sounds holds the game, against the
// sound's own length, and for a long sound of the player's own:
//   sound_wait SOUND_DIR [RUNS]
// Where there is no audio output the player is made to play anyway; Qt then never reports a
// sound's end, which is the case the wait has to end by itself.
#include "QtSoundPlayer.h"
#include "TestSounds.h"
#include "WavInfo.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

class AnyOutputPlayer : public tumbo::QtSoundPlayer
{
public:
    using QtSoundPlayer::QtSoundPlayer;

protected:
    bool audioAvailable() override { return true; }
};

qint64 lengthOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return tumbo::wavDurationMs(file.readAll()).value_or(-1);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SOUND_DIR [RUNS]\n", argv[0]);
        return 2;
    }
    const QString sounds = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const int runs = argc > 2 ? std::atoi(argv[2]) : 4;
    QTemporaryDir work;
    QDir::setCurrent(work.path());
    {
        QFile longSound(QStringLiteral("Awww.wav"));
        if (!longSound.open(QIODevice::WriteOnly) ||
            !longSound.write(tumbo::test::pcmWav(600 * 1000)))
            return 1;
    }

    AnyOutputPlayer player(QStringList{sounds});
    std::printf("%-12s %9s  %s\n", "sound", "length ms", "waits ms");
    for (const char* name : {"doh.wav", "Bummer.wav", "Ooh.wav", "Doubled.wav", "YFTUYD.wav",
                             "ByeTune.wav", "Awww.wav"}) {
        const QString file = QFile::exists(QLatin1String(name))
                                 ? QLatin1String(name)
                                 : QDir(sounds).filePath(QLatin1String(name));
        std::printf("%-12s %9lld ", name, static_cast<long long>(lengthOf(file)));
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer clock;
            clock.start();
            player.play(name, tumbo::SoundMode::Sync);
            std::printf(" %5lld", static_cast<long long>(clock.elapsed()));
        }
        std::printf("\n");
    }
    return 0;
}
