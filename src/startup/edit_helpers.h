#pragma once
// Small shared procedures that other areas call for one task each: interpolation by compass angle and by
// the solar-shading temperature limits, the building-regulation climate zone of the chosen site, copies of
// the batch file table, the copy of the weekday's air-handling settings and loads to the holiday, and the
// axis steps of the measures-analysis diagram.
#include "climate/climate_zone.h"
#include "hvac/air_system_day_types.h"
#include "loads/shema_grupp.h"
#include "platform/offset_array.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace qel {

// A record of the batch-run file table.
struct BatchFileRecord {
    std::string Filname;
    std::int16_t AreaSort = 0;
    float Area = 0; // m²
    std::int16_t TimeSort = 0;
    float Time = 0;
    std::int16_t Satt = 0;
    std::string FileId;
    float TotArea = 0; // m²
    bool operator==(const BatchFileRecord &) const = default;
};
// (first index 0..7, second index 0..10)
using BatchFileTable = vb::OffsetArray<vb::OffsetArray<BatchFileRecord, 0, 10>, 0, 7>;

// What the helpers ask of the solar-shading area and the compliance window. Until those install theirs the
// defaults answer: both limits 0, no choice set.
class EditHelperHost {
public:
    virtual ~EditHelperHost() = default;
    // The solar shading's low and high temperature limits (SolSkParA, SolSkParB), °C.
    virtual std::pair<float, float> shadingLimits() { return {0, 0}; }
    // Sets the compliance window's climate-zone choice in BbrRequirement: the open project's stored zone
    // option.
    virtual void setBbrClimateZoneChoice(float option);
};

struct EditHelperGlobals {
    std::shared_ptr<EditHelperHost> host = std::make_shared<EditHelperHost>();
    // The measures-analysis diagram's axis steps.
    vb::OffsetArray<float, 0, 5120> AxisStepValue{};
    vb::OffsetArray<float, 0, 5120> AxisStepPosition{};
};
EditHelperGlobals &editHelpers();

// The value at a compass angle (degrees) between the values at 0, 90, 270 and 180 degrees (in that
// argument order), linear between neighbouring quarters; 0 outside 0..360.
float ValueByCompassAngle(float angle, float V0, float V90, float V270, float V180);
// Linear between valueLow at the low and valueHigh at the high shading limit, constant outside; the high
// value when the limits are less than 0.1 apart.
float ShadingLimitInterpolation(float x, float valueLow, float valueHigh, float low, float high);
// The same with the limits of the solar shading.
float ShadingLimitInterpolation(float x, float valueLow, float valueHigh);

// Unless keep is non-zero, BbrVersion becomes the building-regulation climate zone of ChosenSiteNr
// (sites the table does not name keep it) and a zone 1..3 sets the compliance window's choice.
void SetClimateZoneBySite(std::int16_t &keep);

void CopyBatchArray(BatchFileTable &target, const BatchFileTable &source);

// The project's per-day-type air-handling settings, as the project model exposes them by name.

// The project's constant loads per day type (1 weekday, 2 holiday), load kind 1..3, two indices 1..2 and
// room type.
class ConstantLoads {
public:
    virtual ~ConstantLoads() = default;
    virtual int Ll_Max_rumstyper() const = 0;
    virtual float &Lv_Load(int day, int kind, int i, int j, int room) = 0;
    virtual float &Lv_SamEne(int day, int kind, int i, int j, int room) = 0;
    virtual float &Lv_SamEff(int day, int kind, int i, int j, int room) = 0;
    virtual std::int16_t &LI_Different_in_Year(int day, int kind, int room) = 0;
};
// The holiday's schedules and constant loads become those of the weekday.
void CopyLoadsWeekdayToHoliday(ShemaGrupp &schedules, ConstantLoads &loads);

// The step after step: for a size of 0.001 or less 0, 1, ..., 6, 8, 10, 15, 20, 25, 30, 40, 50, ...;
// otherwise 0, 1, 2, 5, 10, 15, 20, 30, 50, 70, ...
std::int16_t NextAxisStep(std::int16_t &step, float &size);
// AxisStepValue(i) for the positions 0..100 and AxisStepPosition of each step.
void AxisStepTable(float &size);

} // namespace qel
