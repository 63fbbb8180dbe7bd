#pragma once
// The horizon and sun-path diagram of a horizon dialog and of its print page: ten small diagrams of the
// factors (direct and diffuse for the five directions), the sky-view map with its axes and the sun paths
// of nine days, and the dialog's manual factor boxes.
#include "common/canvas.h"
#include "shading/horizon_calculation.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qel {

class SunPathModule;

// What the diagram draws on. The print page ("HorizontalShadingPrint") has no factor boxes.
class HorizonDiagramSurface {
public:
    virtual ~HorizonDiagramSurface() = default;
    virtual Canvas &DRW() = 0;
    virtual Canvas &Result(int i) = 0; // 0..4 direct, 5..9 diffuse radiation of direction i % 5
    // The value labels of Result(i): placed at `top` in the picture's own scale.
    virtual void setSomV(int i, float top, const std::string &caption) = 0;
    virtual void setVinV(int i, float top, const std::string &caption) = 0;
    // Box `row` (direction 0..4) of the factor column 0..3: diffuse winter, direct winter, diffuse summer,
    // direct summer.
    virtual void setFactorText(int column, int row, const std::string &text) = 0;
};

// The colour of a sky-view cell: 1 white, above 1 yellow, 0 black, below 0 red, between a grey of
// value x 256 (rounded halves to even, at most 255).
RgbColor GColor(double value);

// Draws the horizon's factors, sky view and sun paths; with Manual set only the axes and sun paths, over
// what DRW holds. Coarse != 0 draws the sky in cells of 10 degrees; the fine map stores the sky back
// limited to 0..1. With DLL set the sun paths come from the sun-path component (made through `module`
// when the horizon has none yet); when it cannot be had they are computed here. Numbers are written in
// `format`.
void DRAW_(ShadingFactor &horizon, HorizonWindow &window, HorizonDiagramSurface &surface, std::int16_t Coarse,
           SunPathModule &module, const NumberFormat &format = {});

// The horizon class's own reading of a typed factor: a number as the regional settings write it, else 0.
// It shows no message and never reads a comma as a decimal sign unless the settings do.
double ShadingNumValue(std::string_view text, const NumberFormat &format);

// The manual factor boxes back into the factors, as typed and without a range check: texts[column][row]
// with the columns of HorizonFactorTexts.
void SetFactor(ShadingFactor &horizon, const std::array<std::array<std::string, 5>, 4> &texts,
               const NumberFormat &format);

} // namespace qel
