#pragma once

#include <QImage>

// The three 16 x 16 state pictures of the navigation tree, drawn here on a transparent
// ground: 0 a folder, 1 a blue diamond, 2 a green leaf dot. Any other index has none
// (a null image).
namespace StatePictures {
constexpr int count = 3;
constexpr int size = 16;
QImage picture(int index);
} // namespace StatePictures
