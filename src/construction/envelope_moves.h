#pragma once
// Smaller envelope inputs around the building dialog: turning the facade inputs by quarter turns, the
// orientation dialog's angle and sketch, the window-type list's values and where they go, the building
// type and climate zone, and the internal-mass curve.
#include "construction/envelope_values.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qel {

class Services;

// ---- Facade swap ---------------------------------------------------------------------------------

// SwapChoice 1: the south facade becomes the east one, 2 the west one, 3 the north one (a half turn).
// Windows, walls and doors move; entry modes, the per-facade shading flags (shading belongs to the
// direction), the door switches and the angle stay.
void swapFacades(int SwapChoice, EnvelopeValues &w);
// For each new facade (south, east, west, north), the old facade it takes its values from.
std::array<int, 4> facadeSwapSource(int SwapChoice);

// ---- Orientation ---------------------------------------------------------------------------------

// The west and east buttons: one degree, kept within ±45. A positive angle turns the south facade west,
// as the calculation reads it.
std::string stepAngle(const std::string &Vadestr, int step, const Services &services);
// The sketch: nothing for an empty text or an angle more than 45° away from south (after whole turns);
// else the square's corners (radius 400, y up), south side from corner 2 to 3, north from 0 to 1, turned
// the way the calculation turns the building.
struct OrientationSketch {
    std::array<std::array<double, 2>, 4> corner{};
    std::array<double, 2> northLabel{}, southLabel{};
};
std::optional<OrientationSketch> orientationSketch(const std::string &Vadestr, const Services &services);

// ---- Window-type list ----------------------------------------------------------------------------

// A value text of the library: a number, or a range "a-b" giving the mean; "," and "." both read.
double windowTypeValue(const std::string &text, const Services &services);

// Where the list's OK writes: the window dialog's boxes while it is open, else the building dialog's
// working copies while that is open, else the project model.
enum class WindowListTarget { WindowDialog, BuildingDialog, ProjectModel };
WindowListTarget windowListTarget(std::int16_t EnvelopeFormsOpen);

// The writes for one value x of quantity q (1 solar factor, 2 U-value) to the facades ticked (south,
// east, west, north).
struct WindowListWrites {
    int modeOption = 0;           // window dialog: the option of group q to select, 1 or 4; 0 none
    bool commonBox = false;       // window dialog: v0(q) takes the value
    std::array<bool, 4> facade{}; // which facades take the value
    bool perFacadeModes = false;  // the stored modes of groups 1 and 2 become 4
};
WindowListWrites windowListWrites(WindowListTarget target, int q, const std::array<bool, 4> &ticked);
// Carries the writes out on a window array and its modes (the working copies or the project model's).
void applyWindowListWrites(const WindowListWrites &wr, int q, float x,
                           BoundedArray<float, 0, 4, 0, 4> &Window, BoundedArray<std::int16_t, 0, 3> &Kind);

// ---- Building type and climate zone ------------------------------------------------------------------

inline constexpr int kBuildingTypes = 12; // "ospecifierad" .. "Simmhall"
inline constexpr int kResidentialType = 2;
// The list entry a stored type or zone opens with: itself inside the list, else 0.
int listEntryOf(int stored, int entries);
// The regulation check's form of the zone (1 → 2, 2 → 1, 3 → 0); nothing for "ospecifierad".
std::optional<float> zoneRequirementOf(int zone);

// ---- Internal-mass curve -------------------------------------------------------------------------

// Hours 0..10 fall as 10·e^(−k·t), hours 10..24 rise again with the same factor; 25 points. Nothing when
// a point leaves the drawing's single-precision range.
std::optional<std::vector<std::array<double, 2>>> internalMassCurve(const std::string &kurvfaktor);

} // namespace qel
