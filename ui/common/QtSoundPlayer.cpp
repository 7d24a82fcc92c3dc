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

#include <climits>

namespace tumbo {
namespace {

// Sound effects are short; anything bigger is not read into memory at all.
constexpr qint64 largestFile = 64 * 1024 * 1024;

// Covers loading the file and starting the output on top of the sound's own length.
constexpr qint64 syncMarginMs = 1000;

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

void waitWhilePlaying(QSoundEffect& sound, int timeoutMs)
{
    if (!sound.isPlaying())
        return;
    const QPointer<QSoundEffect> guard(&sound);
    QEventLoop loop;
    // The sound was playing, so any change of that means it stopped, or a new play took over.
    QObject::connect(&sound, &QSoundEffect::playingChanged, &loop, &QEventLoop::quit);
    QObject::connect(&sound, &QSoundEffect::statusChanged, &loop, [&loop, &sound] {
        if (sound.status() == QSoundEffect::Error)
            loop.quit();
    });
    QObject::connect(&sound, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(timeoutMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (guard && guard->isPlaying())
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
        waitWhilePlaying(
            *sound, static_cast<int>(qMin<qint64>(effect->durationMs + syncMarginMs, INT_MAX)));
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
    if (!effect.stashedPath.isEmpty())
        QFile::remove(effect.stashedPath);
    effect.stashedPath.clear();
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
    const QString stashed = stash(plainWav(bytes, *wav));
    if (stashed.isEmpty())
        return;
    effect.stashedPath = stashed;
    effect.durationMs = durationMs(*wav);
    effect.sound = std::make_unique<QSoundEffect>();
    QSoundEffect* sound = effect.sound.get();
    connect(sound, &QSoundEffect::statusChanged, sound, [&effect, sound] {
        if (sound->status() == QSoundEffect::Error)
            effect.failed = true;
    });
    sound->setSource(QUrl::fromLocalFile(stashed));
}

QString QtSoundPlayer::stash(const QByteArray& wav)
{
    if (m_stashFailed)
        return {};
    if (!m_stash) {
        m_stash.emplace(QDir::tempPath() + QLatin1String("/tumbo-sounds-XXXXXX"));
        if (!m_stash->isValid()) {
            qWarning("No sounds: cannot make a folder for them in %s: %s",
                     qPrintable(QDir::tempPath()), qPrintable(m_stash->errorString()));
            m_stashFailed = true;
            return {};
        }
    }
    const QString path = m_stash->filePath(QString::number(++m_stashed) + QLatin1String(".wav"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(wav) != wav.size()) {
        file.remove();
        return {};
    }
    return path;
}

} // namespace tumbo
