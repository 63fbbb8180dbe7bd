#pragma once
// The fan-power dialog's curve: the SFP law over the flow with a grid, labels, the law's description and
// the test flow's lines, as a plot; also the SFP at the test flow that the dialog reports. Flows in
// l/s m² to the right, SFP in kW/(m³/s) upwards.
#include "hvac/fan_power_by_flow.h"
#include "hvac/plot_data.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace qel {

// An axis of the curve: its end, its labelled step and its fine step (a tenth).
struct SfpAxis {
    float end = 0;
    float step = 0;
    float minorStep = 0;
};
// The range that holds values up to m: the decade above m, cut to the first of 2..9 tenths of it that
// reaches m (1.5 gives 2 by 1, 0.35 gives 0.4 by 0.1, 9.5 gives 10 by 10). m must be positive.
SfpAxis SfpAxisRange(double m);

struct SfpCurveInputs {
    std::int16_t kind = 0;         // the selected law; negative: none selected
    std::int16_t systemType = 1;   // SystemValOption of the day type
    std::int16_t speedControl = 0; // FreqContr
    float flowDesign = 0, sfpDesign = 0, breakFlow = 0, sfpLimit = 0;
    float testFlow = 0;
};

struct SfpCurve {
    bool visible = false;                     // SFPGraph shown
    std::optional<float> testSfp;             // the SFP at the test flow; unset: the previous value stays
    std::array<std::string, 2> description{}; // Desc(0), Desc(1)
    bool described = false;
    SfpAxis x, y;
    Plot plot; // not drawn: the previous picture stays
};

// DrawCurve. An unknown law is reported once per drawing.
SfpCurve DrawSfpCurve(const SfpCurveInputs &in, const NumberFormat &format,
                      const UnknownFanLawReport &reportUnknownLaw = {});

} // namespace qel
