/*
 * Gathers what the solar-load window needs from the open project. The last run's climate is null
 * until a run has left an outcome, and the recalculation is looked up at each call, so one
 * installed later is used.
 */
#include "startup/solar_load_program.h"

#include "climate/climate_globals.h"
#include "engine/climate_step.h"
#include "engine/engine_state.h"
#include "startup/calculation_run.h"
#include "startup/main_window_state.h"
#include "startup/program_state.h"

namespace qel {

SolarLoadProgram openProjectSolarLoadProgram() {
    return {.climate = climate(),
            .lastRun =
                calculationRun().lastOutcome() != nullptr ? &calculationRun().engine().climate : nullptr,
            .stampAndRecalculate = [] {
                StampDateTime();
                if (const auto &run = mainWindowState().calculation.recalculate)
                    run();
            },
            .services = programServices()};
}

} // namespace qel
