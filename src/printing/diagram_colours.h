#pragma once
// The colours the duration diagrams' curves are drawn in, as &HBBGGRR values.
#include "common/canvas.h"

namespace qel {

using rgb::kRed, rgb::kBlue, rgb::kGreen, rgb::kDarkGreen, rgb::kGrey, rgb::kSilver, rgb::kPaleGrey,
    rgb::kCyan, rgb::kYellow;
constexpr RgbColor kMagenta = rgbColor(255, 0, 255);
constexpr RgbColor kOlive = rgbColor(192, 192, 0);
constexpr RgbColor kBrown = rgbColor(192, 64, 0);
constexpr RgbColor kLightBlue = rgbColor(224, 224, 255);
constexpr RgbColor kLightRed = rgbColor(255, 224, 224);

} // namespace qel
