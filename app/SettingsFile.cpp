// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFile.h"

#include "FileReplacement.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tumbo {

SettingsFile::SettingsFile(const QString& fileName)
    : m_fileName(fileName), m_path(QFile::encodeName(fileName).toStdString())
{
    // A write cut short, by a crash or a kill, left its temporary file beside the settings.
    removeReplacementLeftovers(m_path);
    const Result<std::optional<std::string>> read = readSmallFileIfPresent(m_path, MaxBytes);
    if (read.ok() && read.value())
        m_entries = parseSettings(*read.value());
}

QString SettingsFile::value(const QString& key) const
{
    const auto found = m_entries.find(key.toStdString());
    if (found == m_entries.end())
        return {};
    return QString::fromStdString(settingValue(found->second));
}

Status SettingsFile::setValue(const QString& key, const QString& value)
{
    // The INI text holds a value on one line.
    Q_ASSERT(!value.contains(QLatin1Char('\n')) && !value.contains(QLatin1Char('\r')));
    m_set[key.toStdString()] = value.toStdString();
    m_entries[key.toStdString()] = value.toStdString();

    // Read again just before the write: a copy of the game that ran meanwhile may have kept
    // choices of its own, and what cannot be read is not overwritten blindly.
    const Result<std::optional<std::string>> read = readSmallFileIfPresent(m_path, MaxBytes);
    if (!read.ok())
        return Status::failure(read.error());
    SettingsEntries written = read.value() ? parseSettings(*read.value()) : SettingsEntries();
    for (const auto& [name, text] : m_set)
        written[name] = text;
    QDir().mkpath(QFileInfo(m_fileName).path());
    return replaceRegularFileWhole(m_path, formatSettings(written));
}

} // namespace tumbo
