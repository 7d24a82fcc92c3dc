// SPDX-License-Identifier: GPL-3.0-or-later
#include "PreviewSetting.h"

#include <QSettings>
#include <QString>

namespace tumbo {

namespace {
const QString PreviewKey = QStringLiteral("board/scorePreview");
} // namespace

bool readScorePreview(const QSettings& settings)
{
    return settings.value(PreviewKey).toString() == QLatin1String("true");
}

bool writeScorePreview(QSettings& settings, bool on)
{
    settings.setValue(PreviewKey, on ? QStringLiteral("true") : QStringLiteral("false"));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace tumbo
