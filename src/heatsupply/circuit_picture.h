#pragma once
// The system-temperature page's circuit picture: the heat pump, the circuits it serves and its brine side,
// as lines and captions in twips. Which elements appear follows the unit's services; the radiator branch
// and the brine line move for two heater types; the captions follow the efficiency dependence.
#include <functional>
#include <string>
#include <vector>

namespace qel {
class Canvas;
}

namespace qel::heat {

class PrimärEnergiUnits;
struct SysTempPicture;

struct CircuitLine {
    std::string name; // the element's name, with its index for an array ("brineline(4)")
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const CircuitLine &) const = default;
};

struct CircuitCaption {
    std::string name;
    std::string text;
    double x = 0, y = 0; // top left
    bool operator==(const CircuitCaption &) const = default;
};

struct CircuitPicture {
    std::vector<CircuitLine> lines;
    std::vector<CircuitCaption> captions;
    // brineline(0) is drawn: the unit has a brine side, and the test view may show its brine fields.
    bool brineSide = false;
    const CircuitLine *line(const std::string &name) const;
    const CircuitCaption *caption(const std::string &name) const;
};

inline constexpr double kCircuitPictureWidth = 4800;  // twips
inline constexpr double kCircuitPictureHeight = 3360; // twips

// A heat pump draws on a source: its efficiency models are the heat-pump ones.
bool hasBrineSide(const PrimärEnergiUnits &unit);

// The picture for the page's circuits (from sysTempPicture), the heater menu's position, whether the unit is
// a heat pump (it then has a brine side) and its efficiency dependence (0 temperature, 1 power); texts
// gives the language texts. A picture that is not shown has no elements.
CircuitPicture circuitPicture(const SysTempPicture &circuits, int heaterPosition, bool heatPump,
                              int efficiencyMode, const std::function<std::string(int)> &texts);

// Draws the picture on the canvas, scaled so its twips fill the drawing area.
void drawCircuitPicture(Canvas &canvas, const CircuitPicture &picture);

} // namespace qel::heat
