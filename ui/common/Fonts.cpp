// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace tumbo {

namespace {

// How wide the faces the windows were drawn with run: the average advance of a
// sample text per pixel of font height and per character. Stand-ins that run
// wider are condensed to it, so fixed-size labels still hold their texts.
double designWidth(const QString& family)
{
    if (family == QLatin1String("MS Sans Serif"))
        return 0.42;
    if (family == QLatin1String("NewZurica"))
        return 0.43;
    if (family == QLatin1String("Arial"))
        return 0.48;
    return 0.0; // no limit known
}

const QString& sampleText()
{
    static const QString text = QStringLiteral("Average before this game");
    return text;
}

// The family itself when the system has it, else the first stand-in it has.
QString availableFamily(const QString& family)
{
    // DejaVu Sans comes with every Debian desktop and is the face Qt starts with anyway,
    // so standing in with it costs no second font in memory.
    const QString candidates[] = {family, QStringLiteral("Microsoft Sans Serif"),
                                  QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                                  QStringLiteral("Nimbus Sans")};
    // The plain list: asking for each family resolves aliases through fontconfig, slowly.
    static const QStringList installed = QFontDatabase::families();
    for (const QString& candidate : candidates) {
        if (installed.contains(candidate, Qt::CaseInsensitive))
            return candidate;
    }
    return QString(); // fontconfig's own default
}

QFont plainFont(const QString& family, int pixelHeight, bool bold)
{
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

// How wide a face runs, measured once per face: every size of it runs as wide, give or take
// the rounding of small sizes, which only narrows them. Each measurement costs a font engine of
// its own, and the program starts with a dozen sizes.
double faceWidth(const QString& family, bool bold)
{
    static QHash<QString, double> measured;
    const QString key = family + (bold ? QLatin1String("/b") : QLatin1String(""));
    auto found = measured.constFind(key);
    if (found == measured.constEnd()) {
        constexpr int MeasuredHeight = 100;
        const double width =
            QFontMetricsF(plainFont(family, MeasuredHeight, bold)).horizontalAdvance(sampleText()) /
            (MeasuredHeight * static_cast<double>(sampleText().size()));
        found = measured.insert(key, width);
    }
    return *found;
}

QFont makeFont(const QString& family, int pixelHeight, bool bold)
{
    const QString available = availableFamily(family);
    QFont font = plainFont(available, pixelHeight, bold);
    const double limit = designWidth(family);
    if (limit > 0 && available != family) {
        const double width = faceWidth(available, bold);
        if (width > limit)
            font.setStretch(std::max(60, static_cast<int>(std::floor(100 * limit / width))));
    }
    return font;
}

} // namespace

QFont designFont(const QString& family, int pixelHeight, bool bold)
{
    // Finding a stand-in face is slow and the windows ask for a handful of fonts
    // hundreds of times; only the GUI thread asks.
    static QHash<QString, QFont> made;
    const QString key = family + QLatin1Char('/') + QString::number(pixelHeight) +
                        (bold ? QLatin1String("/b") : QLatin1String(""));
    auto found = made.constFind(key);
    if (found == made.constEnd())
        found = made.insert(key, makeFont(family, pixelHeight, bold));
    return *found;
}

QFont windowFont()
{
    return designFont(QStringLiteral("MS Sans Serif"), 10);
}

} // namespace tumbo
