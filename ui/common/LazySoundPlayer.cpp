// SPDX-License-Identifier: GPL-3.0-or-later
#include "LazySoundPlayer.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <vector>

namespace tumbo {

LazySoundPlayer::LazySoundPlayer(QStringList moduleDirectories, QStringList soundDirectories)
    : m_directories(std::move(moduleDirectories)), m_soundDirectories(std::move(soundDirectories))
{
}

LazySoundPlayer::~LazySoundPlayer()
{
    if (m_player != nullptr && m_destroy != nullptr)
        m_destroy(m_player);
    // The module stays mapped: Qt's multimedia threads may still be winding down.
}

QString LazySoundPlayer::moduleFileName()
{
    return QStringLiteral("libtumbo-sound.so");
}

void LazySoundPlayer::play(const std::string& name, SoundMode mode)
{
    if (!m_tried)
        load();
    if (m_player != nullptr)
        m_player->play(name, mode);
}

void LazySoundPlayer::load()
{
    m_tried = true;
    // The module takes plain C strings, in the encoding of file names, ended by a null; it copies
    // them, so they need to live only through the call.
    QByteArrayList encoded;
    for (const QString& directory : m_soundDirectories)
        encoded << QFile::encodeName(directory);
    std::vector<const char*> soundDirectories;
    for (const QByteArray& directory : encoded)
        soundDirectories.push_back(directory.constData());
    soundDirectories.push_back(nullptr);

    for (const QString& directory : m_directories) {
        const QString path = QDir(directory).filePath(moduleFileName());
        if (!QFileInfo::exists(path))
            continue;
        m_module.setFileName(path);
        if (!m_module.load())
            continue;
        using Create = SoundPlayer* (*)(const char* const*);
        using Destroy = void (*)(SoundPlayer*);
        const auto create = reinterpret_cast<Create>(m_module.resolve("tumboCreateSoundPlayer"));
        m_destroy = reinterpret_cast<Destroy>(m_module.resolve("tumboDestroySoundPlayer"));
        if (create != nullptr && m_destroy != nullptr) {
            m_player = create(soundDirectories.data());
            return;
        }
        m_module.unload();
    }
    std::fprintf(stderr, "tumbo: no sound module found; playing without sound\n");
}

} // namespace tumbo
