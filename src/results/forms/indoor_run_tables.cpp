#include "results/forms/indoor_run_tables.h"

#include "common/helper_services.h"
#include "engine/engine_state.h"
#include "engine/run_driver.h"
#include "project/project_model.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/main_module_globals.h"

namespace qel {

bool lastRunTablesValid() {
    return lastRunTablesValid(calculationRun());
}

bool lastRunTablesValid(const CalculationRunGlobals &run) {
    const RunOutcome *last = run.lastOutcome();
    return last != nullptr && last->status != RunStatus::Failed;
}

DurationTables programDurationTables() {
    const EngineState &e = calculationRun().engine();
    return {e.climate, e.roomTemps.IndoorTempFreq, e.solar.SolarLoad,
            static_cast<std::int16_t>(mainModule().ShownDayType == 2 ? 2 : 1)};
}

IndoorTempSources programIndoorTempSources() {
    IndoorTempSources s;
    s.settings = &popt();
    s.project = &project();
    s.tables = []() -> std::optional<DurationTables> {
        if (!lastRunTablesValid())
            return std::nullopt;
        return programDurationTables();
    };
    return s;
}

const IndoorMeansTable &programIndoorMeans() {
    return calculationRun().engine().dayTables.PeriodIndoorTemp;
}

const TempLevelTable &programClimateHours() {
    return calculationRun().engine().climate.ClimateHours;
}

std::string viewDecimalSign() {
    return machineNumberFormat().decimalSign;
}

} // namespace qel
