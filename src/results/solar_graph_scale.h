#pragma once
// The values and scale of the solar radiation graph: per outdoor-temperature class the chosen quantity of
// one facade orientation, the rounded top of the value axis with its grid step, and the temperature range.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

// SolarByDirection(class -100..100, element 0..35) of the last run.
class SolarByDirectionSource {
public:
    virtual ~SolarByDirectionSource() = default;
    virtual float solarByDirection(int tempClass, int element) const = 0;
};

enum class SolarQuantity { HeatInHouse = 0, Total = 1, Direct = 2, Diffuse = 3 };

struct SolarGraphChoice {
    int orientation = 5; // 0 horizontal, 1 south, 2 east, 3 west, 4 north, 5 all orientations
    SolarQuantity quantity = SolarQuantity::HeatInHouse;
    bool perArea = false; // per m² of floor area (the heat in the house only)
};

// V by class, index class + 100. Classes outside classMin..classMax stay 0. Above class 10 a value never
// falls below its lower neighbour. No value (nullopt) when it is per m² and the area is not above 0.
std::optional<std::array<float, 201>> SolarGraphValues(const SolarByDirectionSource &source,
                                                       const SolarGraphChoice &choice, float area,
                                                       int classMin, int classMax);

struct SolarGraphScale {
    float top = 0.1f;   // the rounded top of the value axis
    float step = 0.01f; // grey grid lines and labels; white lines at a tenth of it
};
// From the largest value (at least 0.1): the upper end of the first interval (10^k, 2·10^k],
// (2·10^k, 5·10^k], (5·10^k, 10^(k+1)] that holds it, and 10^k.
SolarGraphScale SolarScaleOf(float largest);

struct SolarGraphRange {
    int xmin = -100; // multiples of 10 around the classes that occur
    int xmax = 100;
};
SolarGraphRange SolarRangeOf(int classMin, int classMax);

// The graph's user coordinates and its grid: white lines every tenth of the step up to the top, grey
// lines with value labels every step up to half a step above the top, white lines every 2 classes and
// grey ones with temperature labels (°C) every 10 classes.
struct SolarGraphGrid {
    float left = 0, right = 0, top = 0, bottom = 0;
    std::vector<float> fineY, majorY;
    std::vector<std::string> majorYLabels;
    std::vector<int> fineX, majorX;
    std::vector<std::string> majorXLabels;
};
SolarGraphGrid SolarGridOf(const SolarGraphScale &scale, const SolarGraphRange &range,
                           std::string_view decimalSign = ".");

// The value axis title.
const char *SolarAxisTitle(const SolarGraphChoice &choice);

} // namespace qel
