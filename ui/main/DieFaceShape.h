// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The shape of the die face pictures, in pixels of the pictures as the program carries them:
// twice the size they are shown at, so that they stay sharp on a screen of twice the density.
// The picture tool draws the faces by it, and the board cuts away what lies outside a face.
namespace tumbo::die_face {

inline constexpr int PictureSize = 144;
// Logical pixels: the size of the face as drawn on the board before it is fitted to its control.
inline constexpr int ShownSize = 72;
// The rounded square of the face, outline included, sits this far inside the picture.
inline constexpr double Margin = 2.0;
inline constexpr double CornerRadius = 22.0;

} // namespace tumbo::die_face
