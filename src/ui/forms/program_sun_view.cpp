/*
 * Builds the inputs of the sun data view and opens it on the open project. One climate step, run
 * while the inputs are built, leaves a storage class and a middle temperature that the radiation
 * callback holds from then on. The sun table, its choice, the month average and the load switch
 * are instead read at each radiation call, so those follow later changes while the two held values
 * do not.
 */
#include "ui/forms/program_sun_view.h"

#include "climate/climate_globals.h"
#include "climate/forms/climate_windows_state.h"
#include "common/program_services.h"
#include "engine/climate_step.h"
#include "engine/diagnostics.h"
#include "engine/run_driver.h"
#include "engine/solar_gains.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "shading/sol_last_data.h"
#include "startup/calculation_run.h"
#include "startup/main_window_state.h"
#include "startup/program_state.h"
#include "ui/forms/windows_state_access.h"

#include <memory>
#include <utility>

namespace qel {

ShowSun::Sources programSunViewInputs() {
    // Shared, because the callback returned below outlives this function. Class 1 and temperature
    // 0 stay in force if the climate step never fills the pair.
    auto curveState = std::make_shared<std::pair<std::int16_t, float>>(1, 0.0f);
    withOpenProjectInputs([&](const RunInputs &in) {
        ClimateStepState s;
        DiagnosticSink sink;
        // The step writes into the local state and sink; both are dropped once the two values are
        // taken out.
        CalcClimateTempFactors(ClimateStepInputs{in.project, in.climate, in.SolLastArray}, s, sink);
        *curveState = {s.SolarStorageClass, s.ClimateTempRange.Mid};
    });
    return {.radiation =
                [curveState](int direction, int kind, float T) {
                    const ClimateGlobals &c = climate();
                    const SunCurve curve{c.SunTable,
                                         project().SunTableChoice,
                                         c.ClimateMonthAverage(0),
                                         solLastData().SolLastArray,
                                         curveState->first,
                                         curveState->second,
                                         c.SolarLoadOn};
                    try {
                        return CalcSunAngleFactor(curve, direction, kind, T);
                    } catch (const vb::RuntimeError &) {
                        return 0.0f; // a failing sun procedure counts as no radiation
                    }
                },
            .shares =
                [](float angle, float &normalised) {
                    // Each call has its own state: the angle must be set in it first, since the
                    // shares are read from that same state.
                    SolarGainState state;
                    SolarGainsBuildingAngle(angle, state);
                    normalised = state.BuildingAngle;
                    sunview::ShareTable share{};
                    for (int j = 0; j < 4; ++j)
                        for (int f = 0; f < 4; ++f)
                            share[static_cast<size_t>(j)][static_cast<size_t>(f)] =
                                state.FacadeOrientationShare(j, f);
                    return share;
                },
            .changed = [] { StampDateTime(); }};
}

void openSunView() {
    showShowSun(climateWindows(), project(), climateHost(), popt().Language(), programServices(),
                programSunViewInputs());
}

} // namespace qel
