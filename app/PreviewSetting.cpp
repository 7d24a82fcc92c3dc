// SPDX-License-Identifier: GPL-3.0-or-later
#include "PreviewSetting.h"

#include "SettingsFile.h"

#include <QString>

namespace tumbo {

namespace {
const QString PreviewKey = QStringLiteral("board/scorePreview");
} // namespace

bool readScorePreview(const SettingsFile& settings)
{
    return settings.value(PreviewKey) == QLatin1String("true");
}

Status writeScorePreview(SettingsFile& settings, bool on)
{
    return settings.setValue(PreviewKey, on ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace tumbo
