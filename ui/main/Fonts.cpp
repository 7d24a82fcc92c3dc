#include "Fonts.h"

#include <QFontInfo>
#include <QFontMetricsF>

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
    return 0.0; // no limit known
}

const QString& sampleText()
{
    static const QString text = QStringLiteral("Average before this game");
    return text;
}

} // namespace

QFont designFont(const QString& family, int pixelHeight, bool bold)
{
    QFont font(family);
    const bool decorative = family == QLatin1String("Broadway") ||
                            family == QLatin1String("Bandstand") ||
                            family == QLatin1String("NewZurica") ||
                            family == QLatin1String("BankGothic Md BT");
    font.setStyleHint(decorative ? QFont::Decorative : QFont::SansSerif);
    // Narrow faces first: the layout was drawn for a narrow sans serif.
    font.setFamilies(QStringList{family, QStringLiteral("Microsoft Sans Serif"),
                                 QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                                 QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelHeight);
    font.setBold(bold);

    const double limit = designWidth(family);
    if (limit > 0 && QFontInfo(font).family() != family) {
        const double width = QFontMetricsF(font).horizontalAdvance(sampleText()) /
                             (pixelHeight * static_cast<double>(sampleText().size()));
        if (width > limit)
            font.setStretch(std::max(60, static_cast<int>(std::floor(100 * limit / width))));
    }
    return font;
}

QFont windowFont() { return designFont(QStringLiteral("MS Sans Serif"), 10); }

} // namespace tumbo
