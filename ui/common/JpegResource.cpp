// SPDX-License-Identifier: GPL-3.0-or-later
#include "JpegResource.h"

#include <QFile>

namespace tumbo {
namespace {

// Embedded names are plain letters and digits; anything else (a slash, "..") could reach
// outside the picture folder.
bool isPictureName(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        if (c.unicode() > 0x7f || !c.isLetterOrNumber())
            return false;
    }
    return true;
}

JpegResult failure(const QString& error)
{
    JpegResult result;
    result.error = error.toStdString();
    return result;
}

} // namespace

JpegResult LoadJpegResource(const QString& name, QSize frame)
{
    const QString unknown = QStringLiteral("No embedded picture named \"%1\"").arg(name);
    if (!isPictureName(name))
        return failure(unknown);
    const QString stored = name.toUpper();
    QFile file(QStringLiteral(":/jpeg/") + stored);
    if (!file.open(QIODevice::ReadOnly))
        return failure(unknown);

    JpegResult result = decodeJpeg(file.readAll(), frame);
    if (!result.ok())
        result.error = "Embedded picture " + stored.toStdString() + ": " + result.error;
    return result;
}

} // namespace tumbo
