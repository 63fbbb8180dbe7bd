#pragma once
// The transmission view's estimate of the yearly transmission loss per m² of floor area, in Wh/m², by
// row (0 facades and roof against the damped class temperature, 1 windows and doors against the day- and
// night-part temperatures, 2 the slab against the temperature under it, 3 air leakage) and column
// (1 day part, 2 night part, 0 their sum). Each outdoor-temperature class (c from -100 to 100 stands for
// c/2 °C) adds, for each product whose temperature difference is above 0, hours × UA × ΔT.
#include "hvac/system_temperatures_view.h"
#include "platform/offset_array.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace qel {

class UmClass;
struct Project;

using TemperatureClassRow = vb::OffsetArray<float, -100, 100>;

// What the last calculation run left per class. Before a run only the climate's part is known: the hours
// and temperatures of the outdoor air (fromRun false, indoor temperatures 0).
struct LastRunClassTables {
    bool fromRun = false;
    vb::OffsetArray<TemperatureClassRow, 0, 9> IndoorTempTable{}; // indoor temperature, °C; columns 6..9 read
    vb::OffsetArray<TemperatureClassRow, 0, 2>
        IndoorTempByClass{}; // 1 day, 2 night: temperature under the slab, °C
    vb::OffsetArray<TemperatureClassRow, 0, 2>
        TempOfClass{}; // outdoor temperature as used, 1 day, 2 night, °C
    vb::OffsetArray<TemperatureClassRow, 0, 2> MonthClassHours{}; // hours, 1 day part, 2 night part
    // Along the air-handling unit, for the editor's temperature view; none before a run.
    std::shared_ptr<const SystemTempsTables> systemTemps;
};

// The climate's share of the tables: hours per class of the outdoor air by day part (level 1 of the
// climate's hour table), each class at its own temperature.
template <typename HourTable> LastRunClassTables ClimateClassTables(const HourTable &hours) {
    LastRunClassTables t;
    for (int c = -100; c <= 100; ++c)
        for (int d = 1; d <= 2; ++d) {
            t.MonthClassHours[d][c] = hours[d][1][c];
            t.TempOfClass[d][c] = static_cast<float>(c / 2.0);
        }
    return t;
}

// The project's UA values per m² of floor area, W/(m²·°C).
struct ProjectTransmissionUA {
    double facades = 0;  // net UA of roof and facades (UmData directions 0..4) / floor area
    double openings = 0; // windows, roof windows and doors / floor area
    double slab = 0;     // net UA of the base / floor area
};

// Nothing when the floor area is 0 (or not a number): the values cannot be formed per m².
std::optional<ProjectTransmissionUA> projectTransmissionUA(const UmClass &summary, const Project &project);

struct TransmissionTyped {
    double Tin = 20;       // indoor temperature, °C
    double uaOpen = 0;     // UA(0): windows and doors, W/(m²·°C)
    double uaDamp = 0;     // UA(1): facades and roof
    double uaSlab = 0;     // UA(2): slab
    double tUnderSlab = 8; // UA(3): °C
    double uaLeak = 8;     // UA(4): air leakage
};

struct TransmissionFromProject {
    ProjectTransmissionUA ua;
    double floorArea = 0; // m², above 0
    bool weekdayHolidaySplit = false;
    // The leakage coefficient AirHeatFlowBySqrtDT(1, Ti, To) in W/°C.
    std::function<double(double Ti, double To)> leakage;
};

// TransResult(column, row), Wh/m², single precision.
using TransResultTable = std::array<std::array<float, 4>, 3>;

// Typed mode when project is null, project mode otherwise.
TransResultTable CalcTransmission(const TransmissionTyped &typed, const TransmissionFromProject *project,
                                  const LastRunClassTables &tables);

} // namespace qel
