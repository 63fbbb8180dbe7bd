#pragma once
// The solar-collector page on paper: inside the program's page frame, which carries its title, the unit's
// name, the page's inputs and the ten rows of the collector estimate, with the views of the collector from
// above and from the side. Laid out in layout centimetres on any canvas, so the printer and a test draw
// the same page.
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace qel {
class Canvas;
}

namespace qel::heat {

// Line segments of a collector view in a square of -1..1: from above (plan) the collector turned to
// angle with its hatching, from the side the collector tilted by angle.
struct ViewSegment {
    double x1, y1, x2, y2;
    bool outline; // the collector's own edge, else its hatching
};
std::vector<ViewSegment> collectorView(float angle, bool plan);

struct SolarPrintPage {
    std::string title; // the page frame's
    std::string unitName;
    // The inputs as the page shows them: caption and text.
    std::vector<std::pair<std::string, std::string>> inputs;
    // The estimate: caption, value and unit of rows 0..9; a row with an empty caption is left out.
    std::array<std::string, 10> rowCaption{}, rowValue{}, rowUnit{};
    float direction = 0, inclination = 0;
    std::string north, south;        // the plan view's labels
    std::string front, back;         // the side view's labels
    std::string fromAbove, fromSide; // the views' captions
};

// Draws the page's body on the canvas, already in layout centimetres, below the frame's header.
void printSolarPage(Canvas &canvas, const SolarPrintPage &page);

} // namespace qel::heat
