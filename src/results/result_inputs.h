#pragma once
// What the result store reads of the rest of the program, grouped by the subsystem that owns it: the run's
// per-class tables (calculation driver, flow and air side), the climate's hour tables, the monthly
// operating periods, project values, hot water, program options and the heat-supply energies.
// The owners fill these; the result store reads them, and writes only the tables its steps are said to
// write (gain table, per-class table of the air side, balance table, two run-table copies of the
// ventilation-air design).
#include "results/result_support.h"

#include <array>
#include <cstdint>
#include <string>

namespace qel {

// Day types 1 (weekday) and 2 (holiday); day parts 1 (day, 10 h) and 2 (night, 14 h), 0 the whole day.
template <typename T> using DayTypePair = vb::OffsetArray<T, 1, 2>;

// The calculation driver's, the flow calculation's and the air side's tables of the current run.
struct RunTableInputs {
    RunTableInputs();

    std::int16_t USERDAY_I = 1; // the day type being calculated

    FixedTable2<float, 0, 2, kClassMin, kClassMax> MonthClassHours; // h of the period per day part and class
    FixedTable2<float, 0, 2, kClassMin, kClassMax>
        TempClassEnergy;                                        // h of the day type per day part and class
    vb::OffsetArray<float, 1, 2> ClassHourScale;                // 3650 and 5110 over the run's class hours
    vb::OffsetArray<float, 1, 2> ClimateHourScale;              // 3650 and 5110 over the climate's hours
    vb::OffsetArray<std::int16_t, 0, 2> TempClassMin;           // lowest occurring class per day part
    vb::OffsetArray<std::int16_t, 0, 2> TempClassMax;           // highest occurring class per day part
    vb::OffsetArray<std::int16_t, 0, 2> HourClassMin;           // lowest class with climate hours
    FixedTable2<float, 0, 2, kClassMin, kClassMax> TempOfClass; // °C used for a class per day part
    vb::OffsetArray<float, 0, 2> ClimateMinTempDayPart;         // °C
    vb::OffsetArray<float, 0, 2> ClimateMinTempClass;           // °C
    vb::OffsetArray<float, 0, 2> ClimateMaxTempDayPart;         // °C
    vb::OffsetArray<float, 0, 2> ClimateMaxTempClass;           // °C
    FixedTable2<float, 0, 2, kClassMin, kClassMax>
        Kv_FikPartOfYear; // % of the year's hours at or below a class
    // (day type, load kind 0 total, 1 lighting, 2 persons, 3 machines, 4 solar, day part, class), W/m²
    FixedTable4<float, 1, 2, 0, 4, 1, 2, kClassMin, kClassMax> SolarLoadByTempClass;
    FixedTable2<std::int16_t, 1, 2, kClassMin, kClassMax> TempClassModeInt;    // heat-recovery efficiency, %
    FixedTable3<float, 0, 2, 0, 12, kClassMin, kClassMax> HotWaterHeatByClass; // W/m² to the building
    float DayNightExchangeShare = 0.0f;
    // (day part, balance item 1..17, class; 101 an extra slot), W/m², losses negative
    FixedTable3<float, 0, 2, 0, 20, kClassMin, 101> TempClassPartEnergy;
    // Air flow of the run per m² of floor area, l/s·m², (day type, day part, class).
    FixedTable3<float, 1, 2, 1, 2, kClassMin, kClassMax> AirFlowByClass;
    // Supply-air results (day type, entry -2..2, class); entries 1 and 2 are the supply-air temperature
    // in °C of day part 1 and 2.
    FixedTable3<float, 1, 2, -2, 2, kClassMin, kClassMax> SupplyAirByTempClass;
    // The air side's per-class table and its row captions.
    FixedTable2<float, kClassMin, kClassMax, 0, 39> CavTableSingle;
    std::array<std::string, 40> CavTableLong;
    // The air side's flags per class and column; each pass clears columns 1..224.
    FixedTable2<std::uint8_t, kClassMin, kClassMax, 1, 229> CavClassFlags;
};

// The hour tables of the climate in use.
struct ClimateHourInputs {
    // Hours per month (0 the year) and class; class 101 the month's total.
    FixedTable2<std::int16_t, 0, 12, kClassMin, 101> ClimateFileHours;
    // Share of a class's hours that falls in month m (the twelve shares of a class add up to 1).
    FixedTable2<float, 0, 12, kClassMin, 101> ClimateFileTable;
};

// Monthly operating periods. A new object holds the periods not in use: factors 1 (12 in month 0) and
// the days of each month.
struct OperatingPeriodInputs {
    OperatingPeriodInputs();
    vb::OffsetArray<std::int16_t, 0, 20> MonthRunMode; // element 1: periods in use
    // (part 0 building, 1 lighting, 2 persons, 3 machines, 4 solar, 5 hot water, 6 extra el.; month)
    FixedTable2<float, 0, 10, 0, 12> MonthRunFactor;
    FixedTable2<float, 0, 10, 0, 12> MonthRunDays; // element (0, m): operating days of month m
};

// Project values, the building envelope and the air-handling settings per day type.
struct ResultProjectInputs {
    ResultProjectInputs();
    float Qe_Totalyta = 0.0f;                   // heated floor area, m²
    vb::OffsetArray<float, 0, 4> Qe_Base;       // base slab; element 3 the temperature under it, °C
    std::int16_t WeekdayHolidaySplit = 0;       // not 0: weekday and holiday are calculated apart
    vb::OffsetArray<float, 0, 3> DayTypeFactor; // days per week: 1 weekdays, 2 holidays
    float Qe_Leaking = 0.0f;                    // envelope leakage, air changes per hour
    float Qe_Leakfakt = 0.0f;                   // % per square root of a kelvin
    float Qe_VOLYM = 0.0f;                      // building volume, m³
    std::int16_t SolarLoadOn = vb::vbTrue;      // solar loads on
    DayTypePair<std::int16_t> Qe_Systemval;     // 0 none, 1 CAV, 2 VAV, 3 water cooling, 4 exhaust, 5 natural
    DayTypePair<float> Qe_Verkningsgrad;        // heat-recovery efficiency, %
    DayTypePair<float> Qe_SupplyAirFlow_Dim;    // design supply-air flow, in the unit of AirFlowByClass
    DayTypePair<float> Qe_Fantal;               // specific fan power, kW per m³/s
    DayTypePair<std::int16_t> Qe_FreqContr;     // not 0: frequency-controlled fans
    DayTypePair<float> SfpFlowData1;            // pre-heating limit of the outdoor air, °C; -99 none
    vb::OffsetArray<float, 0, 2> CavCoilData;   // fan part-load curve: type, low-flow value, low-end flow
    // The ventilation system's parameter table (day type, row 1..6, column 0..6).
    FixedTable3<float, 1, 2, 1, 6, 0, 6> ComponentEnergyByDayType;
    vb::OffsetArray<float, 0, 5> UAByDirection; // W/K; element 5 the floor (base slab)
    vb::OffsetArray<float, 0, 5>
        All_Direction_NetArea_UA; // W/K of the net area: 0 roof, 1..4 facades, 5 slab
};

// The hot-water model and its result values.
struct ResultHotWaterInputs {
    ResultHotWaterInputs();
    std::int16_t Menu = 0; // not 0: the hot-water model is in use
    // (USERDAY_I + 5 holds the day type's value, day part, class)
    FixedTable3<float, 0, 11, 0, 2, kClassMin, kClassMax> HotWaterClassTable;
    struct {
        vb::OffsetArray<float, 0, 2> Eff; // W; 1 and 2 the day and night parts
        vb::OffsetArray<float, 0, 2> Ene; // 0 the year's energy in thousands of Wh
    } QVV;
    float HotWaterFord = 0.0f;           // % of the energy used in the day part
    std::int16_t HotWaterDistOption = 0; // not 0: the monthly factors below
    vb::OffsetArray<float, 1, 12> HotWaterMonthFactor;
};

// Program options, display switches and the parametric study's state.
struct ResultOptions {
    float FreeSolar = 99.0f;  // °C up to which solar gains count
    float FreePerson = 99.0f; // °C up to which person gains count
    std::int16_t ViewStoredHeat = 0;
    std::int16_t ParamStudyActive = 0;
    float InternalHeatCorrection = 1.0f;
    std::int16_t ResDecimals = 1; // decimals of the result tables
};

// The stored energies of the heat-supply units, as the heat-supply model gives them.
class HeatSupplyEnergies {
public:
    virtual ~HeatSupplyEnergies() = default;
    virtual float EnergyMonth(std::int16_t energyIndex, std::int16_t kind, std::int16_t selector,
                              std::int16_t unit, std::int16_t month) const = 0;
    virtual float Energy(std::int16_t energyIndex, std::int16_t kind, std::int16_t selector,
                         std::int16_t unit) const = 0;
    virtual float EnergyMonth_CAL(std::int16_t energyIndex, std::int16_t kind, std::int16_t selector,
                                  std::int16_t unit, std::int16_t month) const = 0;
};

} // namespace qel
