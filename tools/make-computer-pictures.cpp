// SPDX-License-Identifier: GPL-3.0-or-later
// Draws a picture for each computer player, a robot whose eyes are two of the game's dice, and
// writes it as a 334 x 330 baseline JFIF JPEG file, computer-NAME.jpg (the name in small
// letters), in the given directory. That is twice the board's picture frame, as a chosen
// picture is kept, so it stays sharp on high-density screens. The stronger the player, the
// more pips its eyes show; the best one wears a mortarboard.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "../engine/ComputerPlayers.h"
#include "die-drawing.h"
#include "jpeg-writer.h"

namespace tumbo {
namespace {

constexpr int kWidth = 334;
constexpr int kHeight = 330;
// Each pixel is the mean of kSamples x kSamples points, which smooths the edges.
constexpr int kSamples = 4;
constexpr int kQuality = 92;
constexpr double kPi = 3.14159265358979323846;

constexpr double kCentreX = kWidth / 2.0;
constexpr Point kHeadCentre{kCentreX, 190};
constexpr double kHeadHalfWidth = 100;
constexpr double kHeadHalfHeight = 85;
constexpr double kOutline = 4;
constexpr double kEyeHalfSide = 32;
constexpr double kEyeCornerRadius = 9;
constexpr double kEyeSpacing = 48;
constexpr double kEyeTop = 170;
constexpr double kPipRadius = 6;
// Distance of an eye's outer pips from its centre, in each axis.
constexpr double kPipOffset = 16;

constexpr Colour kInk{28, 28, 38};
constexpr Colour kPipColour{12, 12, 12};
constexpr Colour kGold{232, 182, 44};

enum class Mouth
{
    Smile,
    Grille,
};

struct Look
{
    ComputerStrength strength;
    Colour clothTop;
    Colour clothBottom;
    Colour metal;
    Colour body;
    double headCornerRadius;
    int eyeValue;
    Mouth mouth;
    bool mortarboard; // instead of an antenna
};

const Look kLooks[] = {
    {ComputerStrength::Beginner,
     {255, 214, 102},
     {236, 140, 40},
     {206, 211, 222},
     {70, 150, 220},
     42,
     1,
     Mouth::Smile,
     false},
    {ComputerStrength::Good,
     {110, 214, 200},
     {20, 120, 130},
     {190, 198, 210},
     {230, 110, 60},
     18,
     3,
     Mouth::Grille,
     false},
    {ComputerStrength::Best,
     {170, 130, 230},
     {62, 30, 120},
     {212, 206, 222},
     {40, 40, 60},
     28,
     6,
     Mouth::Smile,
     true},
};

// Signed distances, negative inside.
double roundedBoxDistance(Point p, Point centre, double halfWidth, double halfHeight, double radius)
{
    const double qx = std::fabs(p.x - centre.x) - (halfWidth - radius);
    const double qy = std::fabs(p.y - centre.y) - (halfHeight - radius);
    const double outside = std::hypot(std::fmax(qx, 0.0), std::fmax(qy, 0.0));
    const double inside = std::fmin(std::fmax(qx, qy), 0.0);
    return outside + inside - radius;
}

double circleDistance(Point p, Point centre, double radius)
{
    return std::hypot(p.x - centre.x, p.y - centre.y) - radius;
}

// A stroke of the given width from a to b with round ends.
double strokeDistance(Point p, Point a, Point b, double width)
{
    const double abx = b.x - a.x;
    const double aby = b.y - a.y;
    const double t =
        std::clamp(((p.x - a.x) * abx + (p.y - a.y) * aby) / (abx * abx + aby * aby), 0.0, 1.0);
    return std::hypot(p.x - a.x - t * abx, p.y - a.y - t * aby) - width / 2;
}

// The lower part of a ring, from `from` to `to` degrees below the horizontal.
double arcDistance(Point p, Point centre, double radius, double width, double from, double to)
{
    const double angle = std::atan2(p.y - centre.y, p.x - centre.x) * 180 / kPi;
    if (angle < from || angle > to) {
        const auto end = [&](double degrees) {
            const double r = degrees * kPi / 180;
            return Point{centre.x + radius * std::cos(r), centre.y + radius * std::sin(r)};
        };
        return std::min(circleDistance(p, end(from), width / 2),
                        circleDistance(p, end(to), width / 2));
    }
    return std::fabs(std::hypot(p.x - centre.x, p.y - centre.y) - radius) - width / 2;
}

// A gear of `teeth` teeth around a hole.
double gearDistance(Point p, Point centre, double radius, double toothHeight, int teeth,
                    double hole)
{
    const double distance = std::hypot(p.x - centre.x, p.y - centre.y);
    const double angle = std::atan2(p.y - centre.y, p.x - centre.x);
    const bool onTooth = std::cos(teeth * angle) > 0;
    const double outer = distance - (radius + (onTooth ? toothHeight : 0));
    return std::max(outer, hole - distance);
}

// Paints a shape of this distance over `colour`, outlined in ink.
void paint(Colour& colour, double distance, Colour fill, double outline = kOutline)
{
    if (distance < 0)
        colour = distance > -outline ? kInk : fill;
}

// Lit from above: lighter at the top of a shape that runs from top to bottom.
Colour shaded(Colour c, double y, double top, double bottom)
{
    const double t = std::clamp((y - top) / (bottom - top), 0.0, 1.0);
    const Colour lit = scaled(c, 1.08 - 0.2 * t);
    return {std::min(lit.r, 255.0), std::min(lit.g, 255.0), std::min(lit.b, 255.0)};
}

void paintEye(Colour& colour, Point p, Point centre, int value, Colour face)
{
    const double edge = roundedBoxDistance(p, centre, kEyeHalfSide, kEyeHalfSide, kEyeCornerRadius);
    if (edge >= 0)
        return;
    if (edge > -3) {
        colour = kPipColour;
        return;
    }
    colour = face;
    for (const Point& pip : pipPattern(value)) {
        const Point at{centre.x + pip.x * kPipOffset, centre.y + pip.y * kPipOffset};
        if (circleDistance(p, at, kPipRadius) < 0)
            colour = kPipColour;
    }
}

void paintMouth(Colour& colour, Point p, const Look& look)
{
    if (look.mouth == Mouth::Smile) {
        paint(colour, arcDistance(p, {kCentreX, 200}, 42, 8, 35, 145), kInk);
        return;
    }
    const Point centre{kCentreX, 240};
    const double slot = roundedBoxDistance(p, centre, 54, 13, 6);
    paint(colour, slot, kInk);
    if (slot < -3) {
        // Four bars across the slot.
        for (int bar = -2; bar <= 1; ++bar) {
            const double x = centre.x + (bar + 0.5) * 24;
            if (std::fabs(p.x - x) < 3)
                colour = look.metal;
        }
    }
}

void paintTopping(Colour& colour, Point p, const Look& look)
{
    const double headTop = kHeadCentre.y - kHeadHalfHeight;
    if (!look.mortarboard) {
        paint(colour, strokeDistance(p, {kCentreX, headTop}, {kCentreX, 62}, 6), kInk, 6);
        paint(colour, circleDistance(p, {kCentreX, 52}, 14), kPink);
        return;
    }
    // The cap on the head, the board above it, and the tassel hanging from its button.
    paint(colour, roundedBoxDistance(p, {kCentreX, headTop + 4}, 64, 18, 4), kInk);
    const Point boardCentre{kCentreX, headTop - 16};
    const double board = std::fabs(p.x - boardCentre.x) / 124 + std::fabs(p.y - boardCentre.y) / 28;
    if (board < 1)
        colour =
            mix(kInk, Colour{70, 70, 96}, std::clamp((boardCentre.y - p.y) / 28 + 0.3, 0.0, 1.0));
    paint(colour, strokeDistance(p, boardCentre, {246, headTop - 6}, 4), kGold, 0);
    paint(colour, strokeDistance(p, {246, headTop - 6}, {250, headTop + 34}, 4), kGold, 0);
    paint(colour, roundedBoxDistance(p, {250, headTop + 42}, 7, 12, 3), kGold, 0);
    paint(colour, circleDistance(p, boardCentre, 6), kGold, 0);
}

Colour sceneAt(Point p, const Look& look)
{
    // The cloth, lit from the top.
    Colour colour = mix(look.clothTop, look.clothBottom, std::clamp(p.y / kHeight, 0.0, 1.0));
    const double glow = std::hypot((p.x - kCentreX) / kWidth, (p.y - kHeadCentre.y) / kHeight);
    colour = mix(colour, Colour{255, 255, 255}, 0.18 * std::max(0.0, 1 - 2.2 * glow));

    // Shoulders and neck below the head, the maker's gear on the chest.
    const double bodyTop = 290;
    paint(colour, roundedBoxDistance(p, {kCentreX, 340}, 128, 50, 34),
          shaded(look.body, p.y, bodyTop, kHeight));
    paint(colour, roundedBoxDistance(p, {kCentreX, 282}, 32, 14, 3),
          shaded(scaled(look.metal, 0.8), p.y, 268, 296));
    const double gear = gearDistance(p, {kCentreX, 314}, 13, 5, 8, 5);
    if (gear < 0)
        colour = kGold;

    // Ears, then the head over them.
    for (const double side : {-1.0, 1.0}) {
        const Point ear{kCentreX + side * (kHeadHalfWidth + 10), kHeadCentre.y};
        paint(colour, roundedBoxDistance(p, ear, 16, 32, 6), scaled(look.metal, 0.78));
    }
    const double headTop = kHeadCentre.y - kHeadHalfHeight;
    paint(
        colour,
        roundedBoxDistance(p, kHeadCentre, kHeadHalfWidth, kHeadHalfHeight, look.headCornerRadius),
        shaded(look.metal, p.y, headTop, headTop + 2 * kHeadHalfHeight));

    paintEye(colour, p, {kCentreX - kEyeSpacing, kEyeTop}, look.eyeValue, kGreen);
    paintEye(colour, p, {kCentreX + kEyeSpacing, kEyeTop}, look.eyeValue, kPink);
    paintMouth(colour, p, look);
    paintTopping(colour, p, look);
    return colour;
}

std::vector<unsigned char> drawPicture(const Look& look)
{
    return drawSmoothed(kWidth, kHeight, kSamples, [&look](Point p) { return sceneAt(p, look); });
}

const Look* lookOf(ComputerStrength strength)
{
    for (const Look& look : kLooks) {
        if (look.strength == strength)
            return &look;
    }
    return nullptr;
}

std::string fileNameOf(const char* name)
{
    std::string file = "computer-";
    for (const char* c = name; *c != '\0'; ++c)
        file += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    return file + ".jpg";
}

} // namespace
} // namespace tumbo

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-DIRECTORY\n", argv[0]);
        return 2;
    }
    for (const tumbo::ComputerPlayer& computer : tumbo::ComputerPlayers) {
        const tumbo::Look* look = tumbo::lookOf(computer.strength);
        if (look == nullptr) {
            std::fprintf(stderr, "%s: no look for %s\n", argv[0], computer.name);
            return 1;
        }
        std::vector<unsigned char> rgb = tumbo::drawPicture(*look);
        const std::string path = std::string(argv[1]) + "/" + tumbo::fileNameOf(computer.name);
        if (!tumbo::writeJpeg(path, rgb, tumbo::kWidth, tumbo::kHeight, tumbo::kQuality))
            return 1;
    }
    return 0;
}
