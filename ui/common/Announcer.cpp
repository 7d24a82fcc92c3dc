// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"

namespace tumbo {

Announcer::Announcer(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
}

void Announcer::announce(const QString& message)
{
    if (message.isEmpty())
        return;
    // Two rolls can fall alike.
    if (message == currentMessage())
        clearMessage();
    showMessage(message);
}

} // namespace tumbo
