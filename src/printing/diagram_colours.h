#pragma once
// The colours the duration diagrams' curves are drawn in, as &HBBGGRR values.
#include "common/canvas.h"

namespace qel {

constexpr RgbColor kRed = rgbColor(255, 0, 0);
constexpr RgbColor kBlue = rgbColor(0, 0, 255);
constexpr RgbColor kGreen = rgbColor(0, 255, 0);
constexpr RgbColor kDarkGreen = rgbColor(0, 128, 0);
constexpr RgbColor kGrey = rgbColor(128, 128, 128);
constexpr RgbColor kSilver = rgbColor(192, 192, 192);
constexpr RgbColor kPaleGrey = rgbColor(224, 224, 224);
constexpr RgbColor kMagenta = rgbColor(255, 0, 255);
constexpr RgbColor kCyan = rgbColor(0, 255, 255);
constexpr RgbColor kYellow = rgbColor(255, 255, 0);
constexpr RgbColor kOlive = rgbColor(192, 192, 0);
constexpr RgbColor kBrown = rgbColor(192, 64, 0);
constexpr RgbColor kLightBlue = rgbColor(224, 224, 255);
constexpr RgbColor kLightRed = rgbColor(255, 224, 224);

} // namespace qel
