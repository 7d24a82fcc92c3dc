// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtSoundPlayer.h"

#include "WavInfo.h"

#include <QAudioDevice>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

namespace tumbo {
namespace {

// Sound effects are short; anything bigger is not read into memory at all.
constexpr qint64 largestFile = 64 * 1024 * 1024;

// Covers starting the output and what is still in its buffer once the last samples are handed
// over; loading the file is not counted, since the sound's time starts when it is ready.
constexpr qint64 outputTailMs = 150;

bool isBareName(const QString& name)
{
    return !name.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive);
}

} // namespace

QString soundFilePath(const std::string& name, const QStringList& soundDirectories)
{
    const QString given = QString::fromStdString(name);
    if (given.isEmpty() || given.contains(QLatin1Char('/')) || given.contains(QLatin1Char('\\')) ||
        given.contains(QLatin1String("..")) || given.contains(QChar(0)) ||
        QDir::isAbsolutePath(given))
        return {};
    QStringList candidates{given};
    if (isBareName(given))
        candidates << given + QLatin1String(".wav");
    QList<QDir> directories{QDir::current()};
    for (const QString& directory : soundDirectories) {
        // An empty entry would stand for the working directory again.
        if (!directory.isEmpty())
            directories << QDir(directory);
    }
    for (const QDir& directory : directories) {
        for (const QString& candidate : candidates) {
            // Only a regular file: reading a pipe of that name would wait for a writer forever.
            const QFileInfo info(directory.filePath(candidate));
            if (info.isFile())
                return info.absoluteFilePath();
        }
    }
    return {};
}

void waitWhilePlaying(QSoundEffect& sound, qint64 soundMs)
{
    if (!sound.isPlaying())
        return;
    const QPointer<QSoundEffect> guard(&sound);
    QEventLoop loop;
    // The sound was playing, so any change of that means it stopped, or a new play took over.
    QObject::connect(&sound, &QSoundEffect::playingChanged, &loop, &QEventLoop::quit);
    QObject::connect(&sound, &QObject::destroyed, &loop, &QEventLoop::quit);

    // Precise: a coarse timer may fire a twentieth early, cutting the sound's end.
    QTimer soundOver;
    soundOver.setSingleShot(true);
    soundOver.setTimerType(Qt::PreciseTimer);
    QObject::connect(&soundOver, &QTimer::timeout, &loop, &QEventLoop::quit);
    const int soundOverMs =
        static_cast<int>(std::clamp<qint64>(soundMs + outputTailMs, 0, longestSyncWaitMs));
    const auto startWhenReady = [&sound, &soundOver, &loop, soundOverMs] {
        if (sound.status() == QSoundEffect::Error)
            loop.quit();
        else if (sound.status() == QSoundEffect::Ready && !soundOver.isActive())
            soundOver.start(soundOverMs);
    };
    QObject::connect(&sound, &QSoundEffect::statusChanged, &loop, startWhenReady);
    startWhenReady();

    QTimer longest;
    longest.setSingleShot(true);
    longest.setTimerType(Qt::PreciseTimer);
    QObject::connect(&longest, &QTimer::timeout, &loop, &QEventLoop::quit);
    longest.start(longestSyncWaitMs);

    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // A sound cut short by the longest wait goes on; one whose time is up has ended.
    if (guard && guard->isPlaying() && longest.isActive())
        guard->stop();
}

QtSoundPlayer::QtSoundPlayer(QObject* parent) : QObject(parent) {}

QtSoundPlayer::QtSoundPlayer(QStringList soundDirectories, QObject* parent)
    : QObject(parent), m_soundDirectories(std::move(soundDirectories))
{
}

QtSoundPlayer::~QtSoundPlayer()
{
    if (m_current)
        m_current->stop();
    // The sounds go before the files they read.
    m_effects.clear();
    for (const int fd : m_memoryFiles)
        ::close(fd);
}

void QtSoundPlayer::play(const std::string& name, SoundMode mode)
{
    const QString path = soundFilePath(name, m_soundDirectories);
    if (path.isEmpty() || !audioAvailable())
        return;
    Effect* effect = effectFor(path);
    if (!effect->sound || effect->failed)
        return;
    QSoundEffect* sound = effect->sound.get();
    if (m_current)
        m_current->stop();
    m_current = sound;
    sound->play();
    if (mode == SoundMode::Sync)
        waitWhilePlaying(*sound, effect->durationMs);
    // Nothing of this object may be touched here: a window closed during the wait may have
    // destroyed it.
}

bool QtSoundPlayer::audioAvailable()
{
    // Asked each time, so an output that turns up during a game is used.
    return !QMediaDevices::audioOutputs().isEmpty();
}

QtSoundPlayer::Effect* QtSoundPlayer::effectFor(const QString& path)
{
    const QFileInfo info(path);
    Effect& effect = m_effects[path];
    if (effect.fileSize == info.size() && effect.modified == info.lastModified())
        return &effect;
    effect.sound.reset();
    effect.failed = false;
    effect.fileSize = info.size();
    effect.modified = info.lastModified();
    load(effect, path);
    return &effect;
}

void QtSoundPlayer::load(Effect& effect, const QString& path)
{
    if (effect.fileSize > largestFile)
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.read(largestFile + 1);
    if (bytes.size() != effect.fileSize) {
        // Still being copied in: look again next time instead of keeping half a file.
        effect.fileSize = -1;
        return;
    }
    const std::optional<PcmWav> wav = readPcmWav(bytes);
    if (!wav)
        return;
    // Qt reads a private copy in the one layout its decoder handles; a new name for every
    // version also keeps Qt's own cache of samples from serving an old one.
    const QString copy = keepInMemory(plainWav(bytes, *wav));
    if (copy.isEmpty())
        return;
    effect.durationMs = durationMs(*wav);
    effect.sound = std::make_unique<QSoundEffect>();
    QSoundEffect* sound = effect.sound.get();
    connect(sound, &QSoundEffect::statusChanged, sound, [&effect, sound] {
        if (sound->status() == QSoundEffect::Error)
            effect.failed = true;
    });
    sound->setSource(QUrl::fromLocalFile(copy));
}

QString QtSoundPlayer::keepInMemory(const QByteArray& wav)
{
    if (m_memoryFilesFailed)
        return {};
    // A file in memory leaves nothing behind however the game ends. Each stays open until the
    // player goes, so no later version can come under its number.
    const int fd = ::memfd_create("tumbo-sound", MFD_CLOEXEC);
    if (fd < 0) {
        qWarning("No sounds: cannot keep them in memory: %s", std::strerror(errno));
        m_memoryFilesFailed = true;
        return {};
    }
    m_memoryFiles.push_back(fd);
    qsizetype written = 0;
    while (written < wav.size()) {
        const ssize_t wrote =
            ::write(fd, wav.constData() + written, static_cast<size_t>(wav.size() - written));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return {};
        written += wrote;
    }
    return QStringLiteral("/proc/self/fd/%1").arg(fd);
}

} // namespace tumbo
