// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program icon, a green and a pink die overlapping on a transparent background, and
// writes it as PNG files tumbo-16.png .. tumbo-256.png in the given directory, one for each
// size the desktop's icon themes ask for, and as tumbo.svg for every other size. The smallest
// sizes draw the dice upright on the pixel grid, where tilted edges and pips would blur into each
// other; the others, and the scalable picture, are the same drawing as the largest.

#include <QImage>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "die-drawing.h"

namespace tumbo {
namespace {

constexpr int kSizes[] = {16, 32, 48, 64, 128, 256};
// Each pixel is the mean of kSamples x kSamples points, which smooths the edges.
constexpr int kSamples = 8;
constexpr double kPi = 3.14159265358979323846;

// The drawing in units of the icon's side: (0, 0) top left, (1, 1) bottom right.
constexpr double kDieHalfSide = 0.25;
constexpr double kCornerRadius = 0.075;
constexpr double kPipRadius = 0.042;
// Distance of the outer pips from the face centre, in each axis.
constexpr double kPipOffset = 0.125;
constexpr double kShadowDx = 0.025;
constexpr double kShadowDy = 0.035;
constexpr double kShadowSoftness = 0.035;
constexpr double kShadowStrength = 0.45;

constexpr Colour kPipColour{12, 12, 12};

struct Die
{
    Point centre;
    double degrees;
    Colour colour;
    // Pip centres relative to the face centre, in units of the pip offset.
    std::vector<Point> pips;
};

// The green die lies behind, showing five; the pink one covers its lower right corner with three.
const Die kDice[] = {
    {{0.39, 0.38}, -14, kGreen, {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}}},
    {{0.61, 0.62}, 10, kPink, {{1, -1}, {0, 0}, {-1, 1}}},
};

// What depends on the icon's size in pixels; lengths in units of the icon's side.
struct Detail
{
    int size;
    double halfSide;
    double pipOffset;
    double outline;
    double pipRadius;
    double shadowStrength;
    // Small icons stand the dice upright on the pixel grid, so edges and pips stay sharp.
    bool onGrid;
};

Detail detailFor(int size)
{
    const double pixel = 1.0 / size;
    if (size >= 24) {
        // Below 32 pixels a shadow would only darken the picture.
        return {.size = size,
                .halfSide = kDieHalfSide,
                .pipOffset = kPipOffset,
                .outline = std::max(pixel, 0.011),
                .pipRadius = kPipRadius,
                .shadowStrength = size < 32 ? 0.0 : kShadowStrength,
                .onGrid = false};
    }
    // An odd number of pixels across each die puts its centre pip on a pixel's centre; pips
    // and outline are a pixel wide.
    return {.size = size,
            .halfSide = (std::round(kDieHalfSide * size - 0.5) + 0.5) * pixel,
            .pipOffset = std::round(kPipOffset * size) * pixel,
            .outline = pixel,
            .pipRadius = 0.6 * pixel,
            .shadowStrength = 0.0,
            .onGrid = true};
}

// A colour with its coverage, premultiplied, so layers add up with the "over" rule.
struct Paint
{
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 0;
};

Paint over(Paint below, Colour colour, double alpha)
{
    const double keep = 1 - alpha;
    return {colour.r * alpha + below.r * keep, colour.g * alpha + below.g * keep,
            colour.b * alpha + below.b * keep, alpha + below.a * keep};
}

// The point in the die's own upright frame, its centre at the origin.
Point toDieFrame(Point p, const Die& die, const Detail& detail)
{
    Point centre = die.centre;
    double degrees = die.degrees;
    if (detail.onGrid) {
        centre = {(std::floor(centre.x * detail.size) + 0.5) / detail.size,
                  (std::floor(centre.y * detail.size) + 0.5) / detail.size};
        degrees = 0;
    }
    const double angle = -degrees * kPi / 180.0;
    const double dx = p.x - centre.x;
    const double dy = p.y - centre.y;
    return {dx * std::cos(angle) - dy * std::sin(angle),
            dx * std::sin(angle) + dy * std::cos(angle)};
}

// Signed distance to the edge of an upright rounded square at the origin: negative inside.
double roundedSquareDistance(Point local, double halfSide)
{
    const double cornerRadius = halfSide * kCornerRadius / kDieHalfSide;
    const double straight = halfSide - cornerRadius;
    const double qx = std::fabs(local.x) - straight;
    const double qy = std::fabs(local.y) - straight;
    const double outside = std::hypot(std::fmax(qx, 0.0), std::fmax(qy, 0.0));
    const double inside = std::fmin(std::fmax(qx, qy), 0.0);
    return outside + inside - cornerRadius;
}

double smoothStep(double from, double to, double x)
{
    const double t = std::clamp((x - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// The die's face at a point inside it, lit from the top left.
Colour faceAt(Point local, double edge, const Detail& detail, const Die& die)
{
    if (edge > -detail.outline)
        return kPipColour;
    for (const Point& pip : die.pips) {
        const double dx = local.x - pip.x * detail.pipOffset;
        const double dy = local.y - pip.y * detail.pipOffset;
        if (dx * dx + dy * dy < detail.pipRadius * detail.pipRadius)
            return kPipColour;
    }
    const double towardsLight = -(local.x + local.y) / (4 * detail.halfSide);
    const double light = 1.0 + 0.35 * towardsLight;
    return {std::min(die.colour.r * light, 255.0), std::min(die.colour.g * light, 255.0),
            std::min(die.colour.b * light, 255.0)};
}

Paint sceneAt(Point p, const Detail& detail)
{
    Paint paint;
    for (const Die& die : kDice) {
        const Point shadowPoint{p.x - kShadowDx, p.y - kShadowDy};
        const double shadowEdge =
            roundedSquareDistance(toDieFrame(shadowPoint, die, detail), detail.halfSide);
        const double shade =
            detail.shadowStrength * (1 - smoothStep(-kShadowSoftness, kShadowSoftness, shadowEdge));
        paint = over(paint, Colour{0, 0, 0}, shade);

        const Point local = toDieFrame(p, die, detail);
        const double edge = roundedSquareDistance(local, detail.halfSide);
        if (edge < 0)
            paint = over(paint, faceAt(local, edge, detail, die), 1.0);
    }
    return paint;
}

QImage drawIcon(int size)
{
    const Detail detail = detailFor(size);
    QImage image(size, size, QImage::Format_RGBA8888_Premultiplied);
    for (int y = 0; y < size; ++y) {
        unsigned char* row = image.scanLine(y);
        for (int x = 0; x < size; ++x) {
            Paint sum;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Point p{(x + (sx + 0.5) / kSamples) / size,
                                  (y + (sy + 0.5) / kSamples) / size};
                    const Paint c = sceneAt(p, detail);
                    sum.r += c.r;
                    sum.g += c.g;
                    sum.b += c.b;
                    sum.a += c.a;
                }
            }
            const double n = kSamples * kSamples;
            const auto channel = [](double value) {
                return static_cast<unsigned char>(std::lround(std::clamp(value, 0.0, 255.0)));
            };
            unsigned char* out = row + x * 4;
            out[0] = channel(sum.r / n);
            out[1] = channel(sum.g / n);
            out[2] = channel(sum.b / n);
            out[3] = channel(sum.a / n * 255);
        }
    }
    return image;
}

// Colours as SVG writes them.
QString svgColour(Colour colour)
{
    const auto channel = [](double value) {
        return static_cast<int>(std::lround(std::clamp(value, 0.0, 255.0)));
    };
    return QString::asprintf("#%02x%02x%02x", channel(colour.r), channel(colour.g),
                             channel(colour.b));
}

// The drawing of the largest size as SVG, in pixels of that size: the same dice, shadows, light
// and pips that drawIcon paints point by point.
QString drawScalableIcon()
{
    const int size = kSizes[std::size(kSizes) - 1];
    const Detail detail = detailFor(size);
    const auto px = [size](double length) { return QString::number(length * size, 'f', 3); };
    const double half = detail.halfSide;
    const double corner = half * kCornerRadius / kDieHalfSide;
    QString svg =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                       "viewBox=\"0 0 %1 %1\">\n  <defs>\n"
                       "    <filter id=\"shadow\" x=\"-20%\" y=\"-20%\" width=\"140%\" "
                       "height=\"140%\">\n"
                       "      <feGaussianBlur stdDeviation=\"%2\"/>\n    </filter>\n")
            .arg(size)
            .arg(px(kShadowSoftness / 2));
    // The light falls from the top left: the face is brighter towards that corner, linearly.
    for (std::size_t d = 0; d < std::size(kDice); ++d) {
        svg += QStringLiteral("    <linearGradient id=\"face%1\" x1=\"0\" y1=\"0\" x2=\"1\" "
                              "y2=\"1\">\n")
                   .arg(d);
        constexpr int kStops = 8;
        for (int stop = 0; stop <= kStops; ++stop) {
            const double at = double(stop) / kStops;
            const double light = 1.0 + 0.35 * (0.5 - at);
            const Colour colour = kDice[d].colour;
            svg += QStringLiteral("      <stop offset=\"%1\" stop-color=\"%2\"/>\n")
                       .arg(at, 0, 'f', 3)
                       .arg(svgColour({colour.r * light, colour.g * light, colour.b * light}));
        }
        svg += QStringLiteral("    </linearGradient>\n");
    }
    svg += QStringLiteral("  </defs>\n");
    for (std::size_t d = 0; d < std::size(kDice); ++d) {
        const Die& die = kDice[d];
        const QString turn = QStringLiteral("rotate(%1 %2 %3)")
                                 .arg(die.degrees)
                                 .arg(px(die.centre.x), px(die.centre.y));
        const QString square =
            QStringLiteral("x=\"%1\" y=\"%2\" width=\"%3\" height=\"%3\" "
                           "rx=\"%4\"")
                .arg(px(die.centre.x - half), px(die.centre.y - half), px(2 * half), px(corner));
        svg += QStringLiteral("  <g transform=\"translate(%1 %2)\" opacity=\"%3\">\n"
                              "    <rect %4 fill=\"#000000\" filter=\"url(#shadow)\" "
                              "transform=\"%5\"/>\n  </g>\n")
                   .arg(px(kShadowDx), px(kShadowDy))
                   .arg(detail.shadowStrength)
                   .arg(square, turn);
        // The outline lies inside the face's edge, as drawIcon paints it.
        const double inset = detail.outline / 2;
        svg += QStringLiteral("  <g transform=\"%1\">\n"
                              "    <rect %2 fill=\"url(#face%3)\"/>\n"
                              "    <rect x=\"%4\" y=\"%5\" width=\"%6\" height=\"%6\" "
                              "rx=\"%7\" fill=\"none\" stroke=\"%8\" stroke-width=\"%9\"/>\n")
                   .arg(turn, square)
                   .arg(d)
                   .arg(px(die.centre.x - half + inset), px(die.centre.y - half + inset),
                        px(2 * (half - inset)), px(corner - inset), svgColour(kPipColour),
                        px(detail.outline));
        for (const Point& pip : die.pips)
            svg += QStringLiteral("    <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>\n")
                       .arg(px(die.centre.x + pip.x * detail.pipOffset),
                            px(die.centre.y + pip.y * detail.pipOffset), px(detail.pipRadius),
                            svgColour(kPipColour));
        svg += QStringLiteral("  </g>\n");
    }
    svg += QStringLiteral("</svg>\n");
    return svg;
}

} // namespace
} // namespace tumbo

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-DIRECTORY\n", argv[0]);
        return 2;
    }
    for (const int size : tumbo::kSizes) {
        const std::string path = std::string(argv[1]) + "/tumbo-" + std::to_string(size) + ".png";
        if (!tumbo::drawIcon(size).save(QString::fromStdString(path), "PNG")) {
            std::fprintf(stderr, "%s: cannot write the icon\n", path.c_str());
            return 1;
        }
    }
    const QString path = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/tumbo.svg");
    QSaveFile svg(path);
    if (!svg.open(QIODevice::WriteOnly) || svg.write(tumbo::drawScalableIcon().toUtf8()) < 0 ||
        !svg.commit()) {
        std::fprintf(stderr, "%s: cannot write the icon\n", qPrintable(path));
        return 1;
    }
    return 0;
}