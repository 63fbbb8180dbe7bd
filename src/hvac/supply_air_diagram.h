#pragma once
// The editor's small, not-to-scale picture of the supply-air temperature over the outdoor temperature:
// fixed segments and labels (twips inside the 4890 × 1605 panel) of which the layout only decides what
// is visible and what the labels say. Outdoor temperature runs left (cold) to right (warm).
#include "common/canvas.h"

#include <array>
#include <cstdint>
#include <string>

namespace qel {

class Services;

// The segments, by the panel's control names: Lin(0..11), Lm(0..5), Vv(0..2).
enum class SupplyAirSegment : int {
    Lin0,
    Lin1,
    Lin2,
    Lin3,
    Lin4,
    Lin5,
    Lin6,
    Lin7,
    Lin8,
    Lin9,
    Lin10,
    Lin11,
    Lm0,
    Lm1,
    Lm2,
    Lm3,
    Lm4,
    Lm5,
    Vv0,
    Vv1,
    Vv2,
    Count
};
// The labels: T_g(0..2) above the outdoor limits, T_n(0..3) beside the levels.
enum class SupplyAirLabel : int { Tg0, Tg1, Tg2, Tn0, Tn1, Tn2, Tn3, Count };

inline constexpr int kSupplyAirSegments = static_cast<int>(SupplyAirSegment::Count);
inline constexpr int kSupplyAirLabels = static_cast<int>(SupplyAirLabel::Count);

struct SupplyAirSegmentShape {
    int x1, y1, x2, y2; // twips
    RgbColor colour;    // kSystemText: the window-text colour
    int width;
};
inline constexpr RgbColor kSystemTextColour = static_cast<RgbColor>(0x80000008);
const std::array<SupplyAirSegmentShape, kSupplyAirSegments> &supplyAirSegmentShapes();

struct SupplyAirLabelPlace {
    int left, top; // twips; every label is 1215 × 255, centred
};
const std::array<SupplyAirLabelPlace, kSupplyAirLabels> &supplyAirLabelPlaces();

// What the panel shows; everything hidden when the editor opens. It persists between layouts.
struct SupplyAirDiagram {
    std::array<bool, kSupplyAirSegments> segment{};
    std::array<bool, kSupplyAirLabels> label{};
    std::array<std::string, kSupplyAirLabels> caption{};

    bool shows(SupplyAirSegment s) const { return segment[static_cast<int>(s)]; }
    bool shows(SupplyAirLabel l) const { return label[static_cast<int>(l)]; }
    const std::string &text(SupplyAirLabel l) const { return caption[static_cast<int>(l)]; }
};

// What the layout reads: the system type, the day type's cooling-machine flag as the editor's opening
// left it, the texts of invalue(0..7) as typed, and whether the demand-controlled frame is shown.
struct SupplyAirInputs {
    std::int16_t systemType = 1;
    std::int16_t acForm = 0;
    std::array<std::string, 8> invalue{};
    bool demandFrameVisible = false;
};

// rita_inair: lays the picture out for the inputs. System types above 3 leave it as it was.
void LayOutSupplyAirDiagram(SupplyAirDiagram &diagram, const SupplyAirInputs &in, const Services &services);

// The demand-controlled supply-air temperature switched by a click: on, the two outdoor limits
// (invalue 2 and 4) read " -99" and the frame shows; off, they get the remembered texts back.
// `remembered` holds the texts of invalue(1..4); a mouse-down on the unchecked box refreshes 2 and 4.
struct DemandControlledTemperature {
    std::array<std::string, 4> remembered{}; // SupplyTempTexts: invalue(1..4)
    bool frameVisible = false;

    void mouseDownWhileOff(const std::array<std::string, 8> &invalue);
    void click(bool checked, std::array<std::string, 8> &invalue);
};

} // namespace qel
