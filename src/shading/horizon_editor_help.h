#pragma once
// The horizon editor's aids: the elevation-angle help and the texts of its "?" buttons.
#include "common/number_locale.h"

#include <array>
#include <string>

namespace qel {

// The elevation angle, in degrees, of the top of an obstacle h1 metres high seen from h2 metres above the
// ground at d metres' distance; 90 straight above (d = 0). The shading class's 3.14 for pi.
double ElevationAngle(double h1, double h2, double d);

// The help's three lines for obstacle height h, building height b and distance d (metres): seen from half
// the building's height, from its top and from the ground.
std::array<std::string, 3> ElevationAngleTexts(double h, double b, double d, const NumberFormat &format);

// The text of "?" button i (0..8) and the picture it shows with it: 0 none, 1 the factor table's, 2 the
// sun curves'. An index without a text gives an empty one.
struct HorizonHelpText {
    std::string text;
    int picture = 0;
};
HorizonHelpText HorizonQuestionText(int i);

} // namespace qel
