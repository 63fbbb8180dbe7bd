#pragma once
// The heat-pump test of the heat-supply editor: the unit under test against the building's demand of the
// last run. An upper table of the heat output at five outdoor temperatures beside the peak demand, and a
// lower table of energies over the run's classes: each service served alone, then the entered priorities.
// Only the test unit changes; the edited unit and the heat supply are read or not touched at all.
#include "heatsupply/heat_run.h"
#include "heatsupply/offset_table.h"

#include <array>
#include <cstdint>

namespace qel::heat {

class PrimärEnergiUnits;

// The last run's heat demand, kW, per day part 1..2, service 1 radiators, 2 ventilation, 3 hot water, and
// class; the classes that occur in the climate. The class hours come from the run's MonthClassHours.
struct HeatPumpTestDemand {
    OffsetTable<float, Dim<1, 2>, Dim<1, 3>, Dim<-100, 100>> heat;
    int classMin = -100, classMax = 100;
};

struct HeatPumpTestResult {
    static constexpr std::array<int, 5> kRowTemps{-20, -10, 0, 10, 20}; // °C
    // [row][service 1..3]: kW the unit gives, and the larger day part's demand at that temperature.
    float output[5][4] = {};
    float peakDemand[5][4] = {};
    // Z[s][q], kWh: 1 produced serving s alone, 2 electricity under the entered priorities, 3 demand of the
    // single-service run, 4 demand of the entered-priority run, 5 produced under the entered priorities.
    float Z[4][6] = {};
    int classesCalculated = 0;

    float sum(int q) const { return Z[1][q] + Z[2][q] + Z[3][q]; }
    float mwh(int s, int q) const { return Z[s][q] / 1000.0f; }
    // Single-service production over the entered-priority run's electricity.
    double averageCop(int s) const {
        return static_cast<double>(Z[s][1]) / (static_cast<double>(Z[s][2]) + 0.001);
    }
    float averageCopAll() const { return sum(4) / (sum(2) + 0.001f); }
};

// The compressor power for the limit as entered: as compressor power (option 0), as heat power at the COP
// (option 1), or 0 when neither option is set (-1).
float testCompressorPower(float limitedPower, float copAtLimit, int inputOption);

// Runs the test on unit (already filled from the editor's inputs). enteredPrior is the edited unit's
// priority table; workMode the chosen work-mode option, -1 for none.
HeatPumpTestResult HeatPumpTest(PrimärEnergiUnits &unit, const PrimärEnergiUnits &edited, int workMode,
                                const HeatPumpTestDemand &demand, HeatRun &run);

} // namespace qel::heat
