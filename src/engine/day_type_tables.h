#pragma once
// The arithmetic the run does itself between its steps, per day type (1 weekday, 2 holiday): the share
// of the fan power that heats the air, the hours every class is weighed with and the classes where the
// half-years begin, the design air flows, the period averages of the indoor temperature, the weighting of
// weekday and holiday (5/7 and 2/7), and the table that compares a full run with the one before.
#include "climate/climate_tables.h"
#include "engine/diagnostics.h"
#include "engine/month_factors.h"
#include "platform/offset_array.h"

#include <cstdint>

namespace qel {

struct Project;
class ResultatClass;

template <typename T> using DayPart0To2 = vb::OffsetArray<T, 0, 2>;

// The design air flows of the run, l/s per m² of floor, per day type. The run starts each day type from
// the project's values and leaves the project as it was typed.
struct DesignAirFlowState {
    vb::OffsetArray<float, 1, 2> CalculatedAirFlow{};
    vb::OffsetArray<float, 1, 2> Qe_SupplyAirFlow_Max{};
    vb::OffsetArray<float, 1, 2> Qe_SupplyAirFlow_Dim{};
    vb::OffsetArray<std::int16_t, 1, 2> Bl_UserFlowSel{};
    vb::OffsetArray<std::int16_t, 1, 2> Qe_FreqContr{};
};

// (day part 0..2, day type 0..2, field 0..5): the flow-hour sums the flow calculation leaves, and the
// average flows formed from them.
using AverageFlowTable = vb::BoundedArray<float, 0, 2, 0, 2, 0, 5>;

struct DayTypeTableState {
    float FanHeatShare = 0; // share of the fan power that heats the air
    // h per class: day parts 1 and 2 weighed by the operating factors; 0 their sum.
    DayPart0To2<ByClass<float>> TempClassEnergy{};
    // First class where the cumulative share of day part 1 or 2 exceeds 80 % (20 % for the lower), element
    // 0 where their sum exceeds 160 % (40 %); -999 while none.
    DayPart0To2<std::int16_t> HalfYearUpperClass{};
    DayPart0To2<std::int16_t> HalfYearLowerClass{};
    // (day part 1..2, period 0..14): weight sums; periods 0 year, 1..12 months, 13 summer, 14 winter.
    vb::BoundedArray<float, 1, 2, 0, 14> PeriodHours{};
    // (day type 0..2, period 0..14, day part 0..2), °C; day type 0 the week, day part 0 the whole day.
    vb::BoundedArray<float, 0, 2, 0, 14, 0, 2> PeriodIndoorTemp{};
    // The chillers' electricity of the weekday and the holiday, weighted 5/7 and 2/7.
    vb::OffsetArray<float, 1, 2> CoolingElectricityShare{};
    // (row 0..10, column 0..5): rows 1..10 TotalHeat, CoolTotal, ElTotal, AuxPart, LightPart, ExtraEl,
    // PersonPart, SolarPart, CoolDistrict, SolCellPart; columns 2 and 4 the current power and energy, 3 and
    // 5 the previous; row 0 columns 0, 1 the current and previous flag, row 1 the cooling factors.
    vb::BoundedArray<float, 0, 10, 0, 5> RunComparisonTable{};
    // The flow calculation's flow-hour sums per day part and day type, turned into average flows.
    AverageFlowTable AverageFlowData{};
    DesignAirFlowState design;
};

// Element k of day type d's component table (row 1..6 fastest, then column 0..6; k from 0).
float ComponentElement(const Project &p, std::int16_t d, int k);
// The fan-heat share of day type d by its system type and component table: the losses of a fan motor
// that sits in the heated space warm the air.
float FanHeatShareOf(const Project &p, std::int16_t d);

// The class hours of the run (MonthClassHours, with the operating factors ClassRunFactor(p, 0, class)
// when monthly operating periods are on) and the half-year classes from the cumulative shares.
void ClassEnergiesAndHalfYearLimits(const DayPart0To2<ByClass<float>> &MonthClassHours,
                                    const DayPart0To2<ByClass<float>> &Kv_FikPartOfYear,
                                    const MonthFactorState &factors, std::int16_t MonthRunMode1,
                                    DayTypeTableState &s);

// The design air flows of day type d. flowRatio: the air side's flow ratio at the climate's highest
// class. HygienFlowAtStart: (day type, day part) the hygienic flows at the start of the run. A design-flow
// choice other than -1, 0 and 1 leaves the design flow as it was and says so.
void DesignAirFlows(const Project &p, std::int16_t d, double flowRatio,
                    const vb::BoundedArray<float, 1, 2, 1, 2> &HygienFlowAtStart, DesignAirFlowState &s,
                    DiagnosticSink &sink);

// Period weights and indoor-temperature sums of day type d (ReturnTempOfDayType: (day part 1..2, class)
// of d), then the averages: over the week when twoDayTypes and d = 2, of the single day type when not
// twoDayTypes, none for the weekday of two day types.
void PeriodIndoorTemps(std::int16_t d, bool twoDayTypes, const DayPart0To2<ByClass<float>> &MonthClassHours,
                       const MonthClassTable<float> &ClimateFileTable,
                       const vb::OffsetArray<ByClass<float>, 1, 2> &ReturnTempOfDayType,
                       DayTypeTableState &s);

// Average air flows from the flow-hour sums: the weekday form (d = 1, or a single day type) or the
// holiday form (d = 2), which forms the week.
void AverageAirFlows(std::int16_t d, AverageFlowTable &F);

// The chillers' electricity of the day type's result, weighted for the week. With a single day type the
// holiday's share is the weekday's times 2/5.
void CoolingElectricityShares(std::int16_t d, bool twoDayTypes, ResultatClass &Resultat,
                              DayTypeTableState &s);

// Lighting and machine energies of the day type scaled by their running shares (monthly operating
// periods on).
void PartOfYearScaling(float MonthRunRelFactorLight, float MonthRunRelFactorMachines,
                       ResultatClass &Resultat);

// The comparison table after a full run. Qe_CoolFactor1: the weekday's cooling factor.
void UpdateRunComparisonTable(ResultatClass &Resultat, float Qe_CoolFactor1, bool CompareWithPreviousRun,
                              DayTypeTableState &s);

} // namespace qel
