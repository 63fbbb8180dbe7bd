#pragma once
// The arithmetic the run does itself between its steps, per day type (1 weekday, 2 holiday): the share
// of the fan power that heats the air, the hours every class is weighed with and the classes where the
// half-years begin, the design air flows, the period averages of the indoor temperature, the weighting of
// weekday and holiday (5/7 and 2/7), and the table that compares a full run with the one before.
#include "climate/climate_tables.h"
#include "engine/coil_tables.h"
#include "engine/diagnostics.h"
#include "engine/month_factors.h"
#include "engine/room_temps.h"
#include "engine/supply_energy.h"
#include "platform/offset_array.h"
#include "platform/zeroed_table.h"

#include <array>
#include <cstdint>
#include <memory>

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

// The flow calculation's compliance sums: elements 0, 3, 6 the mean flows (l/s m²) of three conditions,
// 1, 4, 7 their hours.
using ComplianceFlowTable = vb::OffsetArray<float, 0, 7>;

// What the heat-supply units booked per class (unit j 1..25, kind k 1..6, day part 1..2, class).
using UnitBookedEnergyTable = vb::BoundedArray<float, 1, 25, 1, 6, 1, 2, -100, 100>;
// The same per day type (1..2; unit 26 stays 0), kept for the power view and the export.
using PowerByUseTable = vb::BoundedArray<float, 1, 2, 1, 26, 1, 6, 1, 2, -100, 100>;

// Curves of the previous run kept for the diagrams, (0 day part 1, 1 day part 2; the outdoor shares 1..2,
// class).
struct KeptCurves {
    vb::OffsetArray<ByClass<float>, 0, 1> KeptBalanceTemp{}; // °C
    vb::OffsetArray<ByClass<float>, 0, 1> KeptFanSchedule{};
    vb::OffsetArray<ByClass<float>, 0, 1> KeptIndoorTemp{}; // °C
    DayPart0To2<ByClass<float>> KeptOutdoorPart{};          // % of the year's hours at or below the class
    vb::OffsetArray<ByClass<float>, 0, 1> KeptSolarLoad{};  // W/m²
};

// A member added here is put back to a new state's value by StartDayTablesAfresh as well.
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
    // The weekday's compliance flows 0, 3 and 6, weighted 5/7, until the holiday adds its own.
    vb::OffsetArray<float, 0, 2> WeekdayComplianceFlows{};
    // Per day type the flow calculation's class powers, W/m², in the layout the supply balance reads:
    // heat 0 recovery, 1 coil, 2 building heat, 3 secondary heat; cooling 0 coil, 1 water-borne.
    HeatPowerTable DayTypeHeatTables{};
    CoolPowerTable DayTypeHeatTablesV{};
    // The day types whose cells of those two a copy wrote since they were last emptied; the others hold 0.
    vb::OffsetArray<bool, 1, 2> HeatTablesWritten{};
    // Half a megabyte of which a run writes the rows of its units only.
    vb::TablePtr<PowerByUseTable> PowerByUse; // made at the first copy
    // The cells of an earlier state's PowerByUse, taken by the first copy instead of new ones: that copy
    // writes its own day type whole and clears the rest. None is shown; the windows read PowerByUse.
    vb::TablePtr<PowerByUseTable> PowerByUseRoom;
    // Per day type 1..2, how many of the units from the first on may hold cells other than 0 in
    // PowerByUse or in its room (the units after them hold 0); a fresh start keeps it with the room.
    std::array<std::uint8_t, 3> PowerByUseUnits{};
    // The day types whose PowerByUse cells the last run copied; the others' are an older run's.
    vb::OffsetArray<bool, 1, 2> PowerByUseDayTypes{};
    KeptCurves kept;
};

// Puts the tables back to what a new state holds, in place, but for what the windows show of the runs
// before (the comparison table and the kept curves) and the cells of PowerByUse, which go to its room.
void StartDayTablesAfresh(DayTypeTableState &s);

// What the kept curves are taken from, all of the day type being calculated; the switches are the
// project's (MemkurvBalans, MemkurvRumstemp, MemkurvUtetemp), non-zero to keep.
struct KeptCurveInputs {
    std::int16_t MemkurvBalans = 0;
    std::int16_t MemkurvRumstemp = 0;
    std::int16_t MemkurvUtetemp = 0;
    const ByDayPartClass<float> &BalanceTemp;                 // Lv_BalansTemp
    const ByDayPartClass<float> *FanSchedule;                 // FanScheduleByClass; nullptr: none kept
    const vb::OffsetArray<ByClass<float>, -2, 2> &IndoorTemp; // ReturnTemp_Room, columns 1 and 2
    const DayPart0To2<ByClass<float>> &Kv_FikPartOfYear;      // %
    const ByDayPartClass<float> &SolarLoad;                   // the free-gain component, W/m²
};
// Before the steps of each pass. The class-table reset does not clear them, so the diagrams see them.
void KeepCurvesOfPreviousRun(const KeptCurveInputs &in, KeptCurves &kept);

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

// The compliance flows of the week: the weekday keeps 5/7 of its own, the holiday's 2/7 are added to
// them. Call for the weekday first.
void WeighComplianceFlows(std::int16_t d, ComplianceFlowTable &BbrResult, DayTypeTableState &s);

// Day type d's copies of the class powers: HeatPowerByClass (-1 recovery, 0 coil, 1 secondary, 2 building)
// to DayTypeHeatTables (0 recovery, 1 coil, 2 building, 3 secondary), the coil's and the water-borne
// cooling, and the units' bookings when the run has them (nullptr: PowerByUse keeps what it held). Only
// the units 1..bookedUnits of the bookings may hold cells other than 0.
void DayTypeCopies(std::int16_t d, const CoilTables &coils, const UnitBookedEnergyTable *UnitBookedEnergy,
                   DayTypeTableState &s, int bookedUnits = 25);

// Lighting and machine energies of the day type scaled by their running shares (monthly operating
// periods on).
void PartOfYearScaling(float MonthRunRelFactorLight, float MonthRunRelFactorMachines,
                       ResultatClass &Resultat);

// The comparison table after a full run. Qe_CoolFactor1: the weekday's cooling factor.
void UpdateRunComparisonTable(ResultatClass &Resultat, float Qe_CoolFactor1, bool CompareWithPreviousRun,
                              DayTypeTableState &s);

} // namespace qel
