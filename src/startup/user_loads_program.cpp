/*
 * Connects the zone-users dialogs to the open project. One function hands out references and
 * callbacks into the program's globals; the other turns the solar load on or off, which sets the
 * same climate switch the dialogs see and fills or clears the engine's solar tables. Filling them
 * repeats the climate, sun-position and solar steps of a run in that order, since each takes
 * results of the one before.
 */
#include "startup/user_loads_program.h"

#include "climate/climate_globals.h"
#include "construction/construction_globals.h"
#include "engine/climate_step.h"
#include "engine/diagnostics.h"
#include "engine/engine_state.h"
#include "engine/run_driver.h"
#include "engine/solar_gains.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/main_window_state.h"
#include "startup/program_state.h"

namespace qel {

UserLoadsProgram openProjectUserLoads() {
    // The schedule group is looked up in the settings at each call and not held here, because
    // setSchedules may replace it while a dialog is open.
    return {.project = project(),
            .solarLoadOn = climate().SolarLoadOn,
            .schedules = []() -> ShemaGrupp & { return popt().GS(); },
            .setSchedules = [](std::shared_ptr<ShemaGrupp> group) { popt().setGS(std::move(group)); },
            .text = [](int n) { return popt().Language().Strings(n); },
            .stamp = [] { StampDateTime(); },
            .calculate = [](const ProgramRunRequest &request) { CalculateOpenProject(request); },
            .roofDialogValue =
                [](int element, float value) {
                    constructionGlobals().BuildingDialogValues.Roof(element) = value;
                },
            .normalPointer = NormalMainPointer,
            .checkAnswer = projectGlobals().OkFormAnswer};
}

void switchOpenProjectSolarLoad(bool on) {
    climate().SolarLoadOn = on ? vb::vbTrue : std::int16_t{0};
    SolarGainState &solar = calculationRun().engine().solar;
    if (!on) {
        // Both tables are cleared together, for p 1 and 2 and c from -100 to 100.
        for (int p = 1; p <= 2; ++p)
            for (int c = -100; c <= 100; ++c)
                solar.SolarLoad[p][c] = solar.ClassSolarLoad[p][c] = 0;
        return;
    }
    withOpenProjectInputs([&solar](const RunInputs &in) {
        // The climate and day-share steps of a run, for what the solar step reads of them.
        ClimateStepState c;
        DiagnosticSink sink;
        CalcClimateTempFactors(ClimateStepInputs{in.project, in.climate, in.SolLastArray}, c, sink);
        SolarDayShares shares;
        InternalShadeArray shade;
        // The project has one internal-shade value, which here applies to every element of the
        // array.
        shade.fill(in.project.Lv_InternalShade);
        CalcSunPositions(in.SolarDayShareTable, in.Latitude, in.project.Lv_MaxStoreEffekt, shade, shares);
        // The curve takes the storage class and middle temperature from c, so
        // CalcClimateTempFactors has to come first.
        const SunCurve curve{in.climate.SunTable, in.project.SunTableChoice, in.ClimateMonthAverage0,
                             in.SolLastArray,     c.SolarStorageClass,       c.ClimateTempRange.Mid,
                             vb::vbTrue};
        // The steps write to a copy that starts from the present state. Only the assignment at the
        // end reaches the engine, so an exception before it changes nothing there.
        SolarGainState fresh = solar;
        SolarGainsAll(SolarGainInputs{in.project, curve, shares.SolarDayShare, c.SolSkParA[1], c.SolSkParB[1],
                                      in.horizon, in.SvebySiteNr, in.RadCorrectionDirect,
                                      in.RadCorrectionDiffuse, in.study.ParamStudyActive,
                                      in.ParamSolarFactor},
                      fresh);
        SolarGainsOfClasses(c.TempOfClass, fresh);
        solar = fresh;
    });
}

} // namespace qel
