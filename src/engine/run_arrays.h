#pragma once
// The per-class arrays a run starts from: the allowed and set-point indoor temperatures of every class
// (spread from the project's day and night values, or refined from the balance temperatures the previous
// flow calculation left), the heat-recovery efficiency of every class, and the result components cleared
// when the program ends during a run. Class t stands for t/2 °C; day part 1 is the day, 2 the night.
#include "climate/climate_tables.h"
#include "platform/offset_array.h"

#include <cstdint>
#include <functional>

namespace qel {

struct Project;
class ResultatClass;

// (day type 1..2, class, day part -2..2; 1 and 2 used), °C.
using IndoorLimitTable = vb::BoundedArray<float, 1, 2, -100, 100, -2, 2>;

struct RunArrayState {
    IndoorLimitTable Lv_InDoorTemp_Min{};
    IndoorLimitTable Lv_InDoorTemp_Max{};
    IndoorLimitTable Lv_InDoorTemp_Set{};
    // (day type, class): heat-recovery efficiency of the class, whole per cent; the flow calculation
    // may lower it.
    vb::BoundedArray<std::int16_t, 1, 2, -100, 100> TempClassModeInt{};
    // %, per day type: the run's heat-recovery efficiency. The project's value, or, where the efficiency
    // varies with the outdoor temperature, the largest class value. The project keeps what was typed.
    vb::BoundedArray<float, 1, 2> Qe_Verkningsgrad{};
};

// Per-class table shapes: (day type 1..2, column -2..2, class), (day type 1..2, day part 1..2, class),
// (day part 1..2, class).
template <typename T> using DayTypeColumnTable = vb::OffsetArray<vb::OffsetArray<ByClass<T>, -2, 2>, 1, 2>;
template <typename T> using DayTypeDayPartTable = vb::OffsetArray<vb::OffsetArray<ByClass<T>, 1, 2>, 1, 2>;
template <typename T> using DayPartClassTable = vb::OffsetArray<ByClass<T>, 1, 2>;

// The levels the climate and flow diagram draws; only the reset writes them.
struct DiagramLevelState {
    DayTypeDayPartTable<float> ClimateDiagramLevelA{};
    DayTypeDayPartTable<float> ClimateDiagramLevelB{};
    vb::OffsetArray<ByClass<float>, 0, 1> ClimateDiagramLevelC{};
    vb::OffsetArray<vb::OffsetArray<ByClass<float>, 0, 3>, 1, 2> ClimateDiagramLevelD{};
    DayTypeDayPartTable<float> ClimateDiagramLevelE{};
    vb::OffsetArray<ByClass<std::int16_t>, 0, 1> DiagramClassMarks{};
};

// The per-class tables of the other steps that every pass starts from their starting values. Each
// points into the state of the step that fills it; a table not given (nullptr) is left alone. Tables
// with no shape here (the CAV records and codes, the heat-power cells, ...) are reset by more(d).
struct ClassTableTargets {
    DayTypeColumnTable<float> *ReturnTemp_Room = nullptr;  // columns -1..2: 20 °C
    DayTypeColumnTable<float> *InAirTemp_Room = nullptr;   // columns 1, 2: 16 °C
    DayTypeColumnTable<float> *IndoorTempFreq = nullptr;   // columns -2..2: 0
    DayTypeDayPartTable<float> *Lv_BalansTemp = nullptr;   // 0
    DayTypeDayPartTable<float> *SolarTempRise = nullptr;   // 0
    DayTypeDayPartTable<float> *BalanceTempAlt = nullptr;  // 0
    DayTypeDayPartTable<float> *AirFlowByClass = nullptr;  // 0
    DayTypeColumnTable<float> *InAirTemp_2 = nullptr;      // columns 1, 2: 0
    DayTypeDayPartTable<float> *AirStepTemp = nullptr;     // 20 °C
    DayTypeDayPartTable<float> *CoolCoilInTemp = nullptr;  // 0
    DayPartClassTable<float> *BalanceTempLast = nullptr;   // 0
    DayPartClassTable<float> *ClassDayPartFlow = nullptr;  // 0
    DayPartClassTable<float> *ClassDayPartHours = nullptr; // day part 1: 10 h, 2: 14 h
    DayPartClassTable<float> *SupplyAirModeTemp = nullptr; // 0
    DayPartClassTable<float> *FlowRatioByClass = nullptr;  // 0
    DayPartClassTable<float> *LossFactorByClass = nullptr; // 0
    ByClass<float> *AirFlowCaseByClass = nullptr;          // 0
    float *NightCoolLowestTemp = nullptr;                  // 9999 °C after the class loop
    std::function<void(std::int16_t d)> more;
};

// Every pass of day type d starts here: the tables given and the diagram levels back to their starting
// values, for every class; the other day type keeps what its last pass left.
void ResetClassTables(std::int16_t d, ClassTableTargets &targets, DiagramLevelState &levels);

// Both day types, every class: the project's day and night limits and set points.
void FillRunArrays(const Project &p, RunArrayState &s);

// The largest allowed difference between the day and the night minimum, K, by the heaviness.
float AllowedDayNightDifference(float Lv_MaxStoreEffekt);

// Raises the night minimum of the classes TempClassMin0..TempClassMax0 where the night balance
// temperature (LvBalansTemp, (day part 1..2, class) of the day type being calculated) lies below the
// outdoor temperature, capped at the day minimum of the project, and keeps day and night within the
// allowed difference. A day type whose project day and night minima are equal is left alone.
// Lv_MaxStoreEffekt: the run's heaviness (at least 1).
void AdjustRunArrays(const Project &p, float Lv_MaxStoreEffekt,
                     const vb::OffsetArray<ByClass<float>, 1, 2> &LvBalansTemp, std::int16_t TempClassMin0,
                     std::int16_t TempClassMax0, RunArrayState &s);

// Both day types: the recovery efficiency of every class, constant or along the advanced settings'
// curve over the class index.
void FillRecoveryEfficiencyByClass(const Project &p, RunArrayState &s);

// Zeroes the run's energy, power and cost components of Resultat; the others keep their values.
void ClearRunResults(ResultatClass &Resultat);

} // namespace qel
