// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SoundEffects.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <string>
#include <vector>

class QSoundEffect;

namespace tumbo {

// Plays short wave files through Qt Multimedia: the player's own from the working directory, or
// else the game's own from its sound directories. Use it from the GUI thread and destroy it
// before the application object.
class QtSoundPlayer : public QObject, public SoundPlayer
{
    Q_OBJECT

public:
    explicit QtSoundPlayer(QObject* parent = nullptr);
    // soundDirectories: the game's own sounds, searched in this order.
    explicit QtSoundPlayer(QStringList soundDirectories, QObject* parent = nullptr);
    ~QtSoundPlayer() override;

    const QStringList& soundDirectories() const { return m_soundDirectories; }

    // Nothing is played, at once, when the name is refused, the file is missing or is not a
    // PCM wave file, or there is no audio output. Sync holds the game up to the end of the
    // sound but never longer than longestSyncWaitMs; a longer sound plays on meanwhile.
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
        bool failed = false;
    };

    Effect* effectFor(const QString& path);
    void load(Effect& effect, const QString& path);
    QString keepInMemory(const QByteArray& wav);

    QStringList m_soundDirectories;
    // Files in memory that Qt reads the sounds from, open until the sounds are gone.
    std::vector<int> m_memoryFiles;
    bool m_memoryFilesFailed = false;
    std::map<QString, Effect> m_effects;
    QPointer<QSoundEffect> m_current;
};

// The file a sound name stands for, as an absolute path: looked for in the working directory
// first, so a player's own files win, then in each of soundDirectories in turn; a bare name also
// as "<name>.wav". Empty when there is none, or when the name would reach outside a directory.
QString soundFilePath(const std::string& name, const QStringList& soundDirectories = {});

// However long the sound: past this a player may use the keyboard and mouse again.
constexpr int longestSyncWaitMs = 5000;

// Runs the event loop without user input until the sound stops, or until its soundMs have
// passed since it was ready to play, and then makes sure it is silent: Qt does not always
// report the end of a sound. Never longer than longestSyncWaitMs: a sound still going then
// plays on.
void waitWhilePlaying(QSoundEffect& sound, qint64 soundMs);

} // namespace tumbo
