#include "GameSettings.h"

#include <QSettings>

namespace tumbo {

namespace {

const QString ScorePreviewKey = QStringLiteral("board/scorePreview");

// Named here rather than by the application's names, which the program and each test set
// differently.
QSettings settings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("tumbo"),
                     QStringLiteral("tumbo"));
}

} // namespace

bool GameSettings::scorePreview()
{
    return settings().value(ScorePreviewKey, false).toBool();
}

bool GameSettings::setScorePreview(bool on)
{
    QSettings stored = settings();
    stored.setValue(ScorePreviewKey, on);
    stored.sync();
    return stored.status() == QSettings::NoError;
}

QString GameSettings::fileName()
{
    return settings().fileName();
}

} // namespace tumbo
