#pragma once

#include <QIcon>
#include <QImage>

// The three 16 x 16 state pictures of the navigation tree, drawn here on a transparent
// ground: 0 a folder, 1 a blue diamond, 2 a green leaf dot. Any other index has none
// (a null image or icon).
namespace StatePictures {
constexpr int count = 3;
constexpr int size = 16;
// The picture drawn for a screen of scale times the pixels, at that device pixel ratio.
QImage Picture(int index, int scale = 1);
// The picture drawn at 1, 2 and 3 times, so that a high-density screen shows it sharp
// instead of enlarged.
QIcon Icon(int index);
} // namespace StatePictures
