#include "Fonts.h"

namespace tumbo {

QFont designFont(const QString& family, int pixelHeight, bool bold)
{
    QFont font(family);
    const bool decorative = family == QLatin1String("Broadway") || family == QLatin1String("Bandstand");
    font.setStyleHint(decorative ? QFont::Decorative : QFont::SansSerif);
    // Narrow faces first: the layout was drawn for a narrow sans serif.
    font.setFamilies(QStringList{family, QStringLiteral("Microsoft Sans Serif"),
                                 QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                                 QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

QFont windowFont() { return designFont(QStringLiteral("MS Sans Serif"), 10); }

} // namespace tumbo
