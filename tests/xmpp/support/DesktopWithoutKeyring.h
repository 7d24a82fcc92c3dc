// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace tumbo::test {

// Makes this process a desktop of the test's own, homed in folder, with no keyring: no session
// bus answers at the address it is given.
inline void useDesktopWithoutKeyring(const QString& folder)
{
    qputenv("HOME", folder.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (folder + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (folder + "/data").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", folder.toLocal8Bit());
    qputenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + folder + "/no-bus").toLocal8Bit());
}

} // namespace tumbo::test
