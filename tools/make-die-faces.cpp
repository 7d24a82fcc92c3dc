// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the twelve die face pictures (values 1..6, green and pink) and writes them as
// 144 x 144 baseline JFIF JPEG files: die1g.jpg .. die6p.jpg in the given directory.
// Outside the rounded face the picture is black, the outline's own colour: the board cuts it
// away, and what its soft edge keeps of it blends into the outline instead of showing white.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "../ui/main/DieFaceShape.h"
#include "die-drawing.h"
#include "jpeg-writer.h"

namespace tumbo {
namespace {

constexpr int kSize = die_face::PictureSize;
// Each pixel is the mean of kSamples x kSamples points, which smooths the edges.
constexpr int kSamples = 8;
constexpr double kMargin = die_face::Margin;
constexpr double kCornerRadius = die_face::CornerRadius;
constexpr double kOutlineWidth = 3.2;
constexpr double kPipRadius = 12.8;
// Distance of the outer pips from the centre, in each axis.
constexpr double kPipOffset = 37.0;
constexpr int kQuality = 92;

constexpr Colour kBlack{0, 0, 0};

struct Face
{
    char suffix;
    Colour colour;
};

constexpr Face kFaces[] = {{'g', kGreen}, {'p', kPink}};

// Signed distance to the rounded square's edge: negative inside.
double roundedSquareDistance(Point p)
{
    const double centre = kSize / 2.0;
    const double straight = centre - kMargin - kCornerRadius;
    const double qx = std::fabs(p.x - centre) - straight;
    const double qy = std::fabs(p.y - centre) - straight;
    const double outside = std::hypot(std::fmax(qx, 0.0), std::fmax(qy, 0.0));
    const double inside = std::fmin(std::fmax(qx, qy), 0.0);
    return outside + inside - kCornerRadius;
}

Colour colourAt(Point p, const std::vector<Point>& pips, Colour face)
{
    const double edge = roundedSquareDistance(p);
    if (edge > -kOutlineWidth)
        return kBlack;
    const double centre = kSize / 2.0;
    for (const Point& pip : pips) {
        const double dx = p.x - (centre + pip.x * kPipOffset);
        const double dy = p.y - (centre + pip.y * kPipOffset);
        if (dx * dx + dy * dy < kPipRadius * kPipRadius)
            return kBlack;
    }
    return face;
}

std::vector<unsigned char> drawFace(int value, Colour face)
{
    const std::vector<Point> pips = pipPattern(value);
    return drawSmoothed(kSize, kSize, kSamples, [&](Point p) { return colourAt(p, pips, face); });
}

} // namespace
} // namespace tumbo

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-DIRECTORY\n", argv[0]);
        return 2;
    }
    const std::string directory = argv[1];
    for (const tumbo::Face& face : tumbo::kFaces) {
        for (int value = 1; value <= 6; ++value) {
            std::vector<unsigned char> rgb = tumbo::drawFace(value, face.colour);
            const std::string path =
                directory + "/die" + std::to_string(value) + face.suffix + ".jpg";
            if (!tumbo::writeJpeg(path, rgb, tumbo::kSize, tumbo::kSize, tumbo::kQuality))
                return 1;
        }
    }
    return 0;
}
