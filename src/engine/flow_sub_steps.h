#pragma once
// Small steps the flow calculation calls while it works through a day type: the monthly mean
// temperatures, the persons' and solar gains into the run result, the solar-cell electricity the building
// uses itself, and the temperature drop of the air through the walls of the supply and exhaust ducts.
//
// Failures are the platform's run-time errors (vb::Overflow, vb::SubscriptOutOfRange), caught by the flow
// calculation at its boundary; the divisions here are guarded.
#include "platform/offset_array.h"
#include "results/resultat_class.h"

#include <array>
#include <cstdint>

namespace qel {

struct Project;

// One month's hour-weighted temperature sums, twelve Singles in four groups k of three cells j: j = 0
// the whole day, 1 day part 1, 2 day part 2. Group 0 the climate hours, 1 the room (return-air)
// temperature, 2 the class temperature, 3 the day part's outdoor temperature (°C x h, means after
// AverageMonthlyTemps). Cell (0, 0) is filled by no step.
struct MonthTempRecord {
    std::array<float, 12> Singles{};
    float &at(int k, int j) { return Singles.at(static_cast<std::size_t>(3 * k + j)); }
    float at(int k, int j) const { return Singles.at(static_cast<std::size_t>(3 * k + j)); }

    float HoursDay() const { return at(0, 1); }
    float HoursNight() const { return at(0, 2); }
    float IndoorMean() const { return at(1, 0); }
    float IndoorDay() const { return at(1, 1); }
    float IndoorNight() const { return at(1, 2); }
    float ClassTempMean() const { return at(2, 0); }
    float ClassTempDay() const { return at(2, 1); }
    float ClassTempNight() const { return at(2, 2); }
    float OutdoorMean() const { return at(3, 0); }
    float OutdoorDay() const { return at(3, 1); }
    float OutdoorNight() const { return at(3, 2); }
};

// Months 1..12; element 0 is not used by the flow calculation.
using MonthTempRecords = vb::OffsetArray<MonthTempRecord, 0, 12>;

// Kept after the run for the monthly energy-balance view: the day type of the latest flow calculation.
struct MonthTempState {
    MonthTempRecords MonthRecordTable{};
};

// The sums of months 1..12 become means per day part (a day part without hours keeps its sums) and
// daily means, the day part counting 10 hours and the night part 14.
void AverageMonthlyTemps(MonthTempRecords &table);

// PersolData(day type 1..2, entry 0..9, day part 1..2): 4 persons' energy, 5 their peak, 8 solar energy,
// 9 its peak.
using PersolDataTable = FixedTable3<float, 1, 2, 0, 9, 1, 2>;

// Writes the persons' (when FreePerson < TempClassMax0) and the solar gains of day type d into
// Resultat's PersonPart and SolarPart. All powers take the day part's value.
void SetPersonSolarResult(ResultatClass &Resultat, const PersolDataTable &PersolData, int d, float FreePerson,
                          std::int16_t TempClassMax0);

// The part of a solar-cell unit's production that the building uses in one day part (1 the day, any
// other the night), in the unit of production and use. ownUseMode 0: fixed shares of the production.
float SolarCellOwnUse(float production, float use, int part, std::int16_t ownUseMode);

// °C the air drops through the duct walls (negative when it gains), for day type d, flow in l/s per m²
// of floor, the day part's outdoor temperature and the air's temperature in the duct. The terms against
// the outdoor air, the ground and a fixed temperature each count when their switch is exactly 1.
float SupplyDuctTempDrop(const Project &p, int d, float flow, float outdoorTemp, float airTemp);
// The exhaust duct; 0 unless duct transmission is switched on for the day type.
float ExhaustDuctTempDrop(const Project &p, int d, float flow, float outdoorTemp, float airTemp);

} // namespace qel
