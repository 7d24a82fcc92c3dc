// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "IoResult.h"
#include "SettingsText.h"

#include <QString>

#include <cstddef>
#include <string>

namespace tumbo {

// The choices the program keeps between runs, in an INI file as QSettings keeps one, kept to
// the rules of the game's other files: read only from a regular file of a settings file's
// size, never waiting on a pipe, and written whole and never through a link.
class SettingsFile
{
public:
    // Far more than the few lines the program writes.
    static constexpr std::size_t MaxBytes = 64 * 1024;

    // Reads the file at once, after removing what writes cut short left beside it. One that
    // cannot be read keeps nothing: each value is then its default, and a write says why the
    // file cannot be used.
    explicit SettingsFile(const QString& fileName);

    const QString& fileName() const { return m_fileName; }

    // The value of "section/key", or an empty text when none is kept.
    QString value(const QString& key) const;

    // Keeps value for the rest of the run, and in the file: what the file holds at this moment,
    // another copy's choices included, with every value this run has set over it, replaces
    // the file whole. A failure says why the file was not written; the value still holds.
    Status setValue(const QString& key, const QString& value);

private:
    QString m_fileName;
    std::string m_path;
    SettingsEntries m_entries; // as read, with what this run has set over them
    SettingsEntries m_set;     // what this run has set
};

} // namespace tumbo
