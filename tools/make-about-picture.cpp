// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the About box picture, four tumbled green and pink dice on a blue cloth, and writes it
// as a 242 x 274 baseline JFIF JPEG file, about.jpg, in the given directory. The box shows it
// at half that size; the extra pixels keep it sharp on high-density screens.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "die-drawing.h"
#include "jpeg-writer.h"

namespace tumbo {
namespace {

constexpr int kWidth = 242;
constexpr int kHeight = 274;
// Each pixel is the mean of kSamples x kSamples points, which smooths the edges.
constexpr int kSamples = 4;
constexpr int kQuality = 92;
constexpr double kPi = 3.14159265358979323846;

constexpr double kDieHalfSide = 40.0;
constexpr double kCornerRadius = 13.0;
constexpr double kOutlineWidth = 2.2;
constexpr double kPipRadius = 7.2;
// Distance of the outer pips from the face centre, in each axis.
constexpr double kPipOffset = 20.5;
constexpr double kShadowDx = 6.0;
constexpr double kShadowDy = 8.0;
// How far the shadow fades out beyond the die's edge, and how dark it is at its core.
constexpr double kShadowSoftness = 9.0;
constexpr double kShadowStrength = 0.5;

constexpr Colour kPipColour{12, 12, 12};
constexpr Colour kClothCentre{52, 84, 170};
constexpr Colour kClothEdge{14, 26, 78};

struct Die
{
    Point centre;
    double degrees;
    int value;
    Colour colour;
};

// Drawn in this order, so a later die would cover an earlier one.
const Die kDice[] = {
    {{72, 74}, -14, 5, kPink},
    {{170, 94}, 12, 3, kGreen},
    {{76, 194}, 6, 6, kGreen},
    {{170, 204}, -20, 2, kPink},
};

// The point in the die's own upright frame, its centre at the origin.
Point toDieFrame(Point p, const Die& die)
{
    const double angle = -die.degrees * kPi / 180.0;
    const double dx = p.x - die.centre.x;
    const double dy = p.y - die.centre.y;
    return {dx * std::cos(angle) - dy * std::sin(angle),
            dx * std::sin(angle) + dy * std::cos(angle)};
}

// Signed distance to the edge of an upright rounded square at the origin: negative inside.
double roundedSquareDistance(Point local)
{
    const double straight = kDieHalfSide - kCornerRadius;
    const double qx = std::fabs(local.x) - straight;
    const double qy = std::fabs(local.y) - straight;
    const double outside = std::hypot(std::fmax(qx, 0.0), std::fmax(qy, 0.0));
    const double inside = std::fmin(std::fmax(qx, qy), 0.0);
    return outside + inside - kCornerRadius;
}

double smoothStep(double from, double to, double x)
{
    const double t = std::clamp((x - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

Colour clothAt(Point p)
{
    // A lamp above the middle of the table.
    const double dx = (p.x - kWidth * 0.5) / kWidth;
    const double dy = (p.y - kHeight * 0.42) / kHeight;
    return mix(kClothCentre, kClothEdge, std::min(1.0, 1.6 * std::hypot(dx, dy)));
}

// The die's face at a point inside it, lit from the top left.
Colour faceAt(Point local, double edge, const Die& die)
{
    if (edge > -kOutlineWidth)
        return kPipColour;
    for (const Point& pip : pipPattern(die.value)) {
        const double dx = local.x - pip.x * kPipOffset;
        const double dy = local.y - pip.y * kPipOffset;
        if (dx * dx + dy * dy < kPipRadius * kPipRadius)
            return kPipColour;
    }
    const double towardsLight = -(local.x + local.y) / (4 * kDieHalfSide);
    Colour lit = scaled(die.colour, 1.0 + 0.35 * towardsLight);
    // A soft sheen near the rim of the face.
    lit = mix(lit, Colour{255, 255, 255}, 0.12 * smoothStep(-10, -kOutlineWidth, edge));
    return {std::min(lit.r, 255.0), std::min(lit.g, 255.0), std::min(lit.b, 255.0)};
}

Colour sceneAt(Point p)
{
    Colour colour = clothAt(p);
    for (const Die& die : kDice) {
        const Point shadowPoint{p.x - kShadowDx, p.y - kShadowDy};
        const double shadowEdge = roundedSquareDistance(toDieFrame(shadowPoint, die));
        const double shade =
            kShadowStrength * (1 - smoothStep(-kShadowSoftness, kShadowSoftness, shadowEdge));
        colour = scaled(colour, 1 - shade);

        const Point local = toDieFrame(p, die);
        const double edge = roundedSquareDistance(local);
        if (edge < 0)
            colour = faceAt(local, edge, die);
    }
    return colour;
}

std::vector<unsigned char> drawPicture()
{
    return drawSmoothed(kWidth, kHeight, kSamples, sceneAt);
}

} // namespace
} // namespace tumbo

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-DIRECTORY\n", argv[0]);
        return 2;
    }
    std::vector<unsigned char> rgb = tumbo::drawPicture();
    const std::string path = std::string(argv[1]) + "/about.jpg";
    return tumbo::writeJpeg(path, rgb, tumbo::kWidth, tumbo::kHeight, tumbo::kQuality) ? 0 : 1;
}
