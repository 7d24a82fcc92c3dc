#include "LazySoundPlayer.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace tumbo {

LazySoundPlayer::LazySoundPlayer(QStringList moduleDirectories)
    : m_directories(std::move(moduleDirectories))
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
    for (const QString& directory : m_directories) {
        const QString path = QDir(directory).filePath(moduleFileName());
        if (!QFileInfo::exists(path))
            continue;
        m_module.setFileName(path);
        if (!m_module.load())
            continue;
        using Create = SoundPlayer* (*)();
        using Destroy = void (*)(SoundPlayer*);
        const auto create = reinterpret_cast<Create>(m_module.resolve("tumboCreateSoundPlayer"));
        m_destroy = reinterpret_cast<Destroy>(m_module.resolve("tumboDestroySoundPlayer"));
        if (create != nullptr && m_destroy != nullptr) {
            m_player = create();
            return;
        }
        m_module.unload();
    }
    std::fprintf(stderr, "tumbo: no sound module found; playing without sound\n");
}

} // namespace tumbo
