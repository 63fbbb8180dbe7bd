/*
 * Composes the picture as plain data and paints it in a separate step, so elements can be looked
 * up by name without a canvas. All coordinates are fixed in one space of 4800 by 3360; the flags
 * decide which groups of lines are added, and the heater position how far two of them reach.
 * Drawing makes that space the canvas scale, then puts down the lines and after them the captions.
 */
#include "heatsupply/circuit_picture.h"

#include "common/canvas.h"
#include "heatsupply/primar_energi_units.h"
#include "heatsupply/unit_page_rules.h"

#include <algorithm>

namespace qel::heat {

namespace {

// The heat pump's box; the circuits leave it on the right, the brine side below it.
constexpr double kPumpLeft = 240, kPumpTop = 240, kPumpRight = 1200, kPumpBottom = 2400;
// The right end of the ventilation and hot water lines, 600 inside the picture's width.
constexpr double kCircuitEnd = 4200;
// The caption texts of the circuits.
constexpr int kRadiatorsText = 4346, kVentilationText = 4347, kHotWaterText = 4348;
constexpr int kTempDependingText = 1058, kPowerDependingText = 8001, kPowerBrineText = 8002;
// The heater menu's positions that move the radiator branch and the brine line.
constexpr int kShortRadiatorHeater = 14, kLowBrineHeater = 13;

} // namespace

// Returns the first line of that name, or null when its circuit was not added. The pointer leads
// into the vector, so it must not be kept across a change of lines.
const CircuitLine *CircuitPicture::line(const std::string &name) const {
    const auto at =
        std::find_if(lines.begin(), lines.end(), [&](const CircuitLine &l) { return l.name == name; });
    return at == lines.end() ? nullptr : &*at;
}

const CircuitCaption *CircuitPicture::caption(const std::string &name) const {
    const auto at = std::find_if(captions.begin(), captions.end(),
                                 [&](const CircuitCaption &c) { return c.name == name; });
    return at == captions.end() ? nullptr : &*at;
}

bool hasBrineSide(const PrimärEnergiUnits &unit) {
    return unit.COPMenyNr == 3 || unit.COPMenyNr == 4 || unit.COPMenyNr == 6;
}

CircuitPicture circuitPicture(const SysTempPicture &circuits, int heaterPosition, bool heatPump,
                              int efficiencyMode, const std::function<std::string(int)> &texts) {
    CircuitPicture p;
    if (!circuits.shown)
        return p;
    auto line = [&p](const char *name, double x1, double y1, double x2, double y2) {
        p.lines.push_back({name, x1, y1, x2, y2});
    };
    auto caption = [&p](const char *name, std::string text, double x, double y) {
        p.captions.push_back({name, std::move(text), x, y});
    };
    line("pump.top", kPumpLeft, kPumpTop, kPumpRight, kPumpTop);
    line("pump.right", kPumpRight, kPumpTop, kPumpRight, kPumpBottom);
    line("pump.bottom", kPumpRight, kPumpBottom, kPumpLeft, kPumpBottom);
    line("pump.left", kPumpLeft, kPumpBottom, kPumpLeft, kPumpTop);
    // Every mode other than 1 gets the temperature caption. texts is called here for each shown
    // picture, so it must hold a function.
    caption("Label36", texts(efficiencyMode == 1 ? kPowerDependingText : kTempDependingText), kPumpLeft, 0);

    if (circuits.rad) {
        // The radiator branch runs down to its line height, shorter for one heater type.
        const bool shortBranch = heaterPosition == kShortRadiatorHeater;
        // This is the y at which the branch turns back to the pump, not a length: from 600 it runs
        // 480 down to 1080 or 960 down to 1560. Both stay above the ventilation line at 1800.
        const double height = shortBranch ? 1080 : 1560;
        line("Line47", kPumpRight, 600, 3000, 600);
        line("Line17", 3000, 600, 3000, height);
        line("Line46", 3000, height, kPumpRight, height);
        caption("Label27", texts(kRadiatorsText), 3120, shortBranch ? 720 : 1200);
    }
    if (circuits.vent) {
        line("Line48", kPumpRight, 1800, kCircuitEnd, 1800);
        line("Line1", kCircuitEnd, 1800, kCircuitEnd, 2040);
        line("Line45", kCircuitEnd, 2040, kPumpRight, 2040);
        caption("Label28(0)", texts(kVentilationText), 3240, 1560);
    }
    if (circuits.water) {
        line("Line18", kPumpRight, 2280, kCircuitEnd, 2280);
        caption("Label28(1)", texts(kHotWaterText), 3240, 2040);
    }
    // The argument alone decides here; hasBrineSide is not asked.
    if (heatPump) {
        // The brine loop below the pump, lower for one heater type.
        const double y = heaterPosition == kLowBrineHeater ? 3000 : 2760;
        p.brineSide = true;
        line("brineline(0)", 480, kPumpBottom, 480, y);
        line("brineline(3)", 960, kPumpBottom, 960, y);
        line("brineline(4)", 480, y, 960, y);
        // The caption moves with the loop, to y 2520 or 2760. Only the power-dependent wording
        // comes from texts; the other is fixed.
        caption("BrineLabel(5)", efficiencyMode == 1 ? texts(kPowerBrineText) : std::string("Min temp"), 1200,
                y - 240);
    }
    return p;
}

void drawCircuitPicture(Canvas &canvas, const CircuitPicture &picture) {
    // The scale has to be set before drawing, since the coordinates below are in the picture's
    // units.
    canvas.scale(0, 0, kCircuitPictureWidth, kCircuitPictureHeight);
    canvas.cls();
    for (const CircuitLine &l : picture.lines)
        canvas.line(l.x1, l.y1, l.x2, l.y2);
    for (const CircuitCaption &c : picture.captions) {
        if (c.text.empty())
            continue;
        // Each caption sets both coordinates, so none depends on where the one before it ended.
        canvas.setCurrentX(c.x);
        canvas.setCurrentY(c.y);
        canvas.printText(c.text, false);
    }
}

} // namespace qel::heat
