/*
 * Joins the heat-supply windows to the program's shared state: the heat supply, the last run, the
 * settings and the open project. The calculations started through it end in CalculateOpenProject.
 * A dialog's working copy is first put in the supply's place with heat::runInPlaceOf, while the
 * project's own run needs no swap. The window context is filled at the time of the call, but its
 * lambdas read the globals when they are called. The share function stands apart and works on its
 * arguments alone.
 */
#include "ui/forms/program_heat_windows.h"

#include "climate/climate_globals.h"
#include "common/program_services.h"
#include "engine/engine_state.h"
#include "heatsupply/heat_supply_globals.h"
#include "platform/qt/qt_convert.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "settings/backup.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "settings/std_lang.h"
#include "shading/sun_path_module.h"
#include "startup/calculation_run.h"
#include "startup/heat_supply_state.h"
#include "startup/main_window_state.h"
#include "startup/program_state.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_page_frame.h"

#include <QMessageBox>

#include <utility>

namespace qel {

namespace {

// The working copy stands in the project's place for the run and goes back after it, also when the run
// throws.
class ProgramSystemHost : public heat::ProductionSystemHost {
public:
    explicit ProgramSystemHost(std::unique_ptr<heat::Primärenergi> &supply) : supply_(supply) {}
    void StampDateTime() override { qel::StampDateTime(); }
    // This run switches the backup off, since it calculates a copy and not the project's own
    // supply; calculateProject leaves that option at its default. Neither run recomputes the solar
    // gains.
    void calculate(std::unique_ptr<heat::Primärenergi> &system) override {
        heat::runInPlaceOf(supply_, system, [] {
            CalculateOpenProject({.startedFrom = "System", .recomputeSolarGains = false, .backup = false});
        });
    }
    void calculateProject() override {
        CalculateOpenProject({.startedFrom = "System", .recomputeSolarGains = false});
    }

private:
    // Refers to the owner's pointer, not to the object it holds, so the swap for a run is made in
    // the owner itself. That pointer must outlive this host.
    std::unique_ptr<heat::Primärenergi> &supply_;
};

} // namespace

std::unique_ptr<heat::ProductionSystemHost>
programProductionSystemHost(std::unique_ptr<heat::Primärenergi> &supply) {
    return std::make_unique<ProgramSystemHost>(supply);
}

heat::EnergiTillforselContext programHeatSupplyContext() {
    return {.inputs = {.supply = heat::heatGlobals().HeatSupply,
                       .library = heat::PrimEnergy(),
                       .energyFiguresPerM2 = heat::heatGlobals().EnergySiffPerM2,
                       .collectorHorizon = projectObjects().ShadingCollector,
                       .lastRun = calculationRun().engine(),
                       .heatRun = state().run.heat,
                       // No command sets the settings' own currency name: the locale's currency stands in.
                       .currencyName = popt().CurrencyName.empty() ? popt().SCURRENCY : popt().CurrencyName,
                       .projectFolder = popt().GetAdress().Project().Dir,
                       .resultsStale = [] { projectGlobals().ResultsRefresh = 1; },
                       .stamp = [] { StampDateTime(); },
                       .calculate =
                           [] {
                               // The backup taken before this run says what led to it.
                               programBackup().LastAction =
                                   StdLang(stdLangGlobals(), popt(), currentPrompt())
                                       .S_FirstLarge("EnergyProduce", "Restore_OldRuns_Form", "");
                               CalculateOpenProject({.startedFrom = "EnergyProduce"});
                           },
                       .fluidPower = heat::oMaxPFF(),
                       .floorArea = project().Qe_Totalyta,
                       .services = programServices()},
            .collectorHorizon = programCollectorHorizonContext,
            .desktop = programDesktop(),
            .settings = popt(),
            .frameInputs = [] { return programPageFrameInputs(1); }};
}

float collectorShareOfYear(const ClimateStepState *lastRun, const TempLevelTable &climateHours, int dayPart,
                           int c) {
    if (lastRun != nullptr)
        return lastRun->Kv_FikPartOfYear.at(dayPart).at(c);
    const ByClass<std::int16_t> &hours = climateHours.at(dayPart).at(1);
    double total = 0;
    double upTo = 0;
    // Sums the classes -100 to 100. With 10 hours in class -5, 30 in class 0 and 60 in class 12, c
    // = 0 gives upTo 40 of total 100, that is 40 per cent.
    for (int k = -100; k <= 100; ++k) {
        total += hours[k];
        if (k <= c)
            upTo += hours[k];
    }
    // Keeps the division below from a zero total.
    if (total <= 0)
        return c <= 19 ? 0.0f : 100.0f;
    return static_cast<float>(upTo / total * 100.0);
}

} // namespace qel
