/*
 * Copies results the last run left in EngineState into the inputs of the heat supply's tests; the
 * solar table builds on the same demand as the heat pump test.
 */
#include "engine/last_run_heat_tests.h"

#include "engine/engine_state.h"

namespace qel {

heat::HeatPumpTestDemand LastRunHeatDemand(const EngineState &engine) {
    heat::HeatPumpTestDemand demand;
    for (int d = 1; d <= 2; ++d)
        for (int c = -100; c <= 100; ++c) {
            // The service number does not match the number in the source's name: services 1, 2 and
            // 3 come from TempClassHeat2, 3 and 1.
            demand.heat(d, 1, c) = engine.classResults.TempClassHeat2.at(d, c);
            demand.heat(d, 2, c) = engine.classResults.TempClassHeat3.at(d, c);
            demand.heat(d, 3, c) = engine.classResults.TempClassHeat1.at(d, c);
        }
    // Every class from -100 to 100 is copied; these limits carry the climate's span alongside.
    demand.classMin = engine.climate.TempClassMin[0];
    demand.classMax = engine.climate.TempClassMax[0];
    return demand;
}

std::array<std::string, 10> LastRunSolarTestTable(const heat::PrimärEnergiUnits &unit,
                                                  const EngineState &engine, heat::HeatRun &run,
                                                  const std::string &decimalSign) {
    heat::SolarTableClasses classes;
    classes.tempMin = engine.climate.TempClassMin[0];
    classes.tempMax = engine.climate.TempClassMax[0];
    classes.hourMin = engine.climate.HourClassMin[0];
    classes.hourMax = engine.climate.HourClassMax[0];
    return heat::SolarCollectorTestTable(unit, run, LastRunHeatDemand(engine), classes, decimalSign);
}

} // namespace qel
