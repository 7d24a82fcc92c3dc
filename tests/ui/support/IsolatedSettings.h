#pragma once

#include <QSettings>
#include <QString>
#include <QTemporaryDir>

namespace tumbo::test {

// Points the settings the game keeps between runs at a folder of the test's own while it lives:
// no test reads the player's own choices, and none leaves its choices to the next.
class IsolatedSettings
{
public:
    IsolatedSettings()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path());
    }

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

} // namespace tumbo::test
