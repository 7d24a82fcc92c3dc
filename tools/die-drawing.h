// SPDX-License-Identifier: GPL-3.0-or-later
// What the picture tools share: colours, points and the usual pip layout.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace tumbo {

struct Colour
{
    double r;
    double g;
    double b;
};

// The two colours of the game's dice.
constexpr Colour kGreen{50, 205, 50};
constexpr Colour kPink{255, 105, 180};

struct Point
{
    double x;
    double y;
};

inline Colour mix(Colour a, Colour b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

inline Colour scaled(Colour c, double factor)
{
    return {c.r * factor, c.g * factor, c.b * factor};
}

// The picture as rows of RGB bytes, each pixel the mean of samples x samples points of
// colourAt(Point in pixels), which smooths the edges.
template <typename Scene>
std::vector<unsigned char> drawSmoothed(int width, int height, int samples, Scene colourAt)
{
    std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
    const double n = samples * samples;
    const auto channel = [n](double sum) {
        return static_cast<unsigned char>(std::lround(std::clamp(sum / n, 0.0, 255.0)));
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Colour sum{0, 0, 0};
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    const Colour c =
                        colourAt(Point{x + (sx + 0.5) / samples, y + (sy + 0.5) / samples});
                    sum.r += c.r;
                    sum.g += c.g;
                    sum.b += c.b;
                }
            }
            unsigned char* out = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
            out[0] = channel(sum.r);
            out[1] = channel(sum.g);
            out[2] = channel(sum.b);
        }
    }
    return rgb;
}

// Pip centres of a face showing value 1..6, relative to the face centre, in
// units of the distance of the outer pips from the centre.
inline std::vector<Point> pipPattern(int value)
{
    const Point centre{0, 0}, topLeft{-1, -1}, topRight{1, -1}, middleLeft{-1, 0},
        middleRight{1, 0}, bottomLeft{-1, 1}, bottomRight{1, 1};
    switch (value) {
    case 1:
        return {centre};
    case 2:
        return {topRight, bottomLeft};
    case 3:
        return {topRight, centre, bottomLeft};
    case 4:
        return {topLeft, topRight, bottomLeft, bottomRight};
    case 5:
        return {topLeft, topRight, centre, bottomLeft, bottomRight};
    default:
        return {topLeft, topRight, middleLeft, middleRight, bottomLeft, bottomRight};
    }
}

} // namespace tumbo
