#pragma once

#include "SoundEffects.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <optional>
#include <string>

class QSoundEffect;

namespace tumbo {

// Plays short wave files from the working directory through Qt Multimedia. Use it from the GUI
// thread and destroy it before the application object.
class QtSoundPlayer : public QObject, public SoundPlayer
{
    Q_OBJECT

public:
    explicit QtSoundPlayer(QObject* parent = nullptr);
    ~QtSoundPlayer() override;

    // Nothing is played, at once, when the name is refused, the file is missing or is not a
    // PCM wave file, or there is no audio output.
    void play(const std::string& name, SoundMode mode) override;

protected:
    // Virtual so tests can play where there is no output: Qt then takes a sound and reports it
    // playing for good, which is the case the Sync deadline is for.
    virtual bool audioAvailable();

private:
    struct Effect
    {
        qint64 fileSize = -1;
        QDateTime modified;
        std::unique_ptr<QSoundEffect> sound; // null when the file cannot be played
        qint64 durationMs = 0;
        QString stashedPath;
        bool failed = false;
    };

    Effect* effectFor(const QString& path);
    void load(Effect& effect, const QString& path);
    QString stash(const QByteArray& wav);

    // Declared before m_effects, so the files outlive the sounds that read them.
    std::optional<QTemporaryDir> m_stash;
    bool m_stashFailed = false;
    int m_stashed = 0;
    std::map<QString, Effect> m_effects;
    QPointer<QSoundEffect> m_current;
};

// The file a sound name stands for in the working directory, as an absolute path; empty when
// there is none or the name would reach outside the directory.
QString soundFilePath(const std::string& name);

// Runs the event loop without user input until the sound stops or timeoutMs has passed, then
// makes sure it is silent: Qt does not always report the end of a sound.
void waitWhilePlaying(QSoundEffect& sound, int timeoutMs);

} // namespace tumbo
