#pragma once
// The mode-of-working and priority boxes of a production unit's printed block: which daily-accumulation
// boxes and priority frames show, their captions, ticks and which boxes can still be chosen. Plain data,
// filled from the design state on every print, so nothing of an earlier unit shows through.
#include <array>
#include <cstdint>
#include <functional>

namespace qel {

namespace heat {
class PrimärEnergiUnits;
}

// The page a production unit is printed on, by its heater type from the library: 1 the unit block, 2 the
// heat-pump page, 3 the solar-collector page; 0 is read as 1. Any other type has no page (0).
int UnitPageKind(std::int16_t heaterType);

// The block's mode of working from the unit's Connect: 0 off, 12 radiators and ventilation together, 123
// all services together, any other value each service separately.
enum class WorkMode : int { Off = 0, Separately = 1, RadiatorsAndVentilation = 2, AllTogether = 3 };
WorkMode WorkModeOf(std::int16_t connect);

struct CheckBoxState {
    bool visible = true;
    bool enabled = true;
    bool ticked = false;
    int captionNr = 0; // language text of the caption
};

struct PriorityFrameState {
    bool visible = true;
    bool enabled = true;
};

// Services are 1 radiators, 2 ventilation, 3 hot water; the accumulation boxes are indexed 0 to 2.
struct PriorityControls {
    std::array<CheckBoxState, 3> dayAcc{};
    std::array<PriorityFrameState, 3> frames{};
    // prior[level - 1][service - 1]
    std::array<std::array<CheckBoxState, 3>, 3> prior{};
    WorkMode mode = WorkMode::Separately;
};

// The design state of the boxes: every control shown, enabled and unticked, with its designed caption.
PriorityControls PriorityDesign();

// The unit's accumulation and priority ticks on the design state, then the arrangement for its mode.
PriorityControls UnitPriorities(const heat::PrimärEnergiUnits &unit);

// Arranges the boxes for the mode. heaterType 3 (a solar collector) ticks and locks the accumulation
// boxes in the modes that show them. In the separate mode the first-priority service is locked out of
// the lower priorities only when exactly one service is ticked there; with none or several no box is
// disabled.
void PriorSet(PriorityControls &c, std::int16_t heaterType);

} // namespace qel
