// SPDX-License-Identifier: GPL-3.0-or-later
// What the picture tools share: colours, points and the usual pip layout.
#pragma once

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
