#pragma once
// Accepting the air-handling system editor: its boxes and its own copies go back into the working set of
// one day type, after a few plausibility questions. Nothing here touches the project; the system dialog
// commits the working set when it is accepted.
#include "common/prompt.h"
#include "common/services.h"
#include "hvac/system_file_copies.h"
#include "platform/offset_array.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace qel {

// The editor's own copies, filled when it opens, edited by its flow fields and sub-dialogs and returned
// only by OK.
struct SystemEditorCopies {
    template <typename T> using Day = vb::OffsetArray<T, 1, 2>;
    Day<vb::OffsetArray<std::string, 0, 12>> FlowExcTextCav{};
    Day<vb::OffsetArray<std::int16_t, 0, 12>> FlowUnitCav{};
    Day<float> HxSingleCav{};
    Day<vb::OffsetArray<float, 1, 10>> HxUseCav{};
    Day<float> HxLongCav{};
    Day<vb::OffsetArray<vb::OffsetArray<float, 1, 10>, 1, 2>> HxValueCav{};
    Day<std::int16_t> HxSwitchCav{};
    vb::OffsetArray<std::int16_t, 0, 2> SfpModeIntCav{};
    vb::OffsetArray<float, 0, 2> SfpModeSingleCav{};
    Day<vb::OffsetArray<float, 0, 12>> SpecialValueCopy{};
    std::int16_t BrytPunktCav = 1;
    // What the advanced component panel edits: the component data and the lowest temperature before the
    // heat recovery (°C, -99 none); and the fan-power curve record of the SFP dialogs (kind, SFP limit,
    // break flow in l/s m²).
    Day<vb::OffsetArray<vb::OffsetArray<float, 0, 6>, 1, 6>> ComponentEnergyCav{};
    Day<float> LowLimitCav{};
    std::array<float, 3> CavCoilDataEdit{};
};

// A flow field: the text as typed in its unit, the unit's list position, the base-unit box (l/s m²) and
// whether the field is shown.
struct EditorFlowField {
    std::string text;
    std::int16_t unit = 0;
    std::string base;
    bool visible = true;
    // The converted value in full when the field has another unit; the base box shows it rounded.
    std::optional<double> exact{};
};

// What the editor's controls hold when OK is clicked. Check boxes are 0 or 1; texts as typed.
struct SystemEditorForm {
    // 1 lower supply-air temperature, 2 outdoor limit of the upper, 3 upper, 4 outdoor limit of the lower,
    // 5 heat-recovery efficiency, 7 the special supply-air temperature, 8 the flow break point; 0 and 6
    // are further supply-air temperatures tested against the indoor limit.
    vb::OffsetArray<std::string, 0, 8> invalue{};
    std::string indoorLowestDay = "0";                // the system dialog's lowest allowed temperature by day
    std::array<std::int16_t, 2> differentInAirTemp{}; // demand-controlled temperature; no cooling of it
    std::string sfpZeroFlow = "0";
    std::int16_t sfpExponentOption = -1; // -1 none chosen; 0 own value, 1 (2), 2 (2.5), 3 (3.0)
    std::string sfpExponent = "0";
    vb::OffsetArray<std::int16_t, 1, 2> sfpByEquation{}; // day, night
    vb::OffsetArray<std::string, 1, 2> sfpFlowData{};
    std::int16_t calcSort = 0;
    EditorFlowField maxFlow;
    std::int16_t autoFlow = 0;
    // [0] the hygiene flows of system types 1 to 4, [1] the support ventilation of type 5
    std::array<EditorFlowField, 2> hygDay;
    std::array<EditorFlowField, 2> hygNight;
    bool hygDayPanelVisible = true;
    EditorFlowField minFlow;
    std::int16_t hygienExist = 0;
    std::int16_t specialInair = 0, outdoorControlledFlow = 0, indoorControlledFlow = 0, supplyTempControl = 0;
    std::int16_t twoSpeed = 0;
    bool detailsVisible = false;
    std::array<std::string, 6> detailAirChanges{};
    std::string leaking = "0", leakfakt = "0";
    std::int16_t nightOnlyLowFlow = 0, coolRegen = 0, nightFan = 0, ac = 0, activeNightCooling = 0;
    std::int16_t freeCooling = 0, coolLimit = 0, freqContr = 0, advancedHx = 0;
    std::string coolFactor = "0", freeCoolTemp = "0", maxCoolPercent = "0", fanPower = "0";
};

struct SystemEditorContext {
    int dayType = 1;
    int systemType = 1;
    float floorArea = 0;
    float volume = 0;
    float percentBase = 1;
    // The project's detailed fan operation of this day type: kept as it is.
    std::int16_t detailFanSet = 0;
    std::int16_t detailFanNumber = 0;
    std::string detailFanText;
    // Cooling as the working set held it before the opening switched it on for the system type (1 or -1
    // when on): left on, it keeps that form.
    std::int16_t acAsHeld = 0;
};

// Runs the acceptance. A question answered No corrects the box in `form` too. On a failure the user is
// told (the message chosen by how far it came) and false comes back: the form stays open, and what was
// written before the failure stays written. True: the caller closes the editor and makes the edited
// schedule group the system's.
bool AcceptSystemEditor(SystemEditorForm &form, const SystemEditorCopies &copies, SystemFileCopies &ws,
                        const SystemEditorContext &context, const Services &services);

} // namespace qel

namespace qel {

// What opening the editor on day type d changes in the working set itself, kept even when the editor is
// cancelled: supply air by temperature is cleared where it is not offered (a cooling machine, or a system
// other than CAV), the fan-curve kind is limited to 0..3, a VAV system always cools, and without a
// required highest temperature the user's flow holds. A VAV system's fan schedule leaves the editor's
// schedule group.
void ApplyEditorOpening(SystemFileCopies &ws, int d, bool highestTemperatureRequired, ShemaGrupp &editGroup);

// The fan-curve kind 0..3 a stored value stands for; a value that is not a number is kind 0.
float FanCurveKind(float stored);

// The editor's copies of day type d, taken from the working set when it opens.
SystemEditorCopies CopyForEditor(const SystemFileCopies &ws, int d);
// Of those, the heat exchanger's, the fan-power modes and the special values, which every activation of
// the editor takes again.
void CopyExchangerForEditor(SystemEditorCopies &c, const SystemFileCopies &ws, int d);

// The editor's controls as it shows day type d of the working set, with the indoor limit of the system
// dialog and the sub-dialog switches.
SystemEditorForm FormForEditor(const SystemFileCopies &ws, int d, const std::string &indoorLowestDay);

} // namespace qel
