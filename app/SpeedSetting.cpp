// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpeedSetting.h"

#include "SettingsFile.h"

#include <QString>

namespace tumbo {

namespace {

const QString SpeedKey = QStringLiteral("computerPlayers/speed");

// The words the settings file holds, by speed.
const char* const SpeedWords[ComputerSpeedCount] = {"slow", "normal", "fast", "instant"};

} // namespace

ComputerSpeed readComputerSpeed(const SettingsFile& settings)
{
    const QString kept = settings.value(SpeedKey);
    for (int speed = 0; speed < ComputerSpeedCount; ++speed) {
        if (kept == QLatin1String(SpeedWords[speed]))
            return static_cast<ComputerSpeed>(speed);
    }
    return ComputerSpeed::Normal;
}

void writeComputerSpeed(SettingsFile& settings, ComputerSpeed speed)
{
    [[maybe_unused]] const Status kept =
        settings.setValue(SpeedKey, QLatin1String(SpeedWords[static_cast<int>(speed)]));
}

} // namespace tumbo
