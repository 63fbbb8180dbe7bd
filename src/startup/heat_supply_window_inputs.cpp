/*
 * Gathers what the heat-supply window works on from the program's globals into one aggregate. The
 * latitude, currency name and floor area are read when the inputs are built, while the sun path,
 * the stale mark and the calculation are callbacks that reach the program state only when they are
 * called.
 */
#include "startup/heat_supply_window_inputs.h"

#include "climate/climate_globals.h"
#include "common/program_services.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "settings/backup.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "settings/std_lang.h"
#include "shading/sun_path_module.h"
#include "startup/calculation_run.h"
#include "startup/heat_supply_state.h"
#include "startup/program_state.h"

namespace qel {

heat::HeatSupplyWindowInputs openProjectHeatSupplyInputs(std::unique_ptr<heat::Primärenergi> &supply) {
    // Stays empty without a project climate, so an unknown latitude can be told from latitude 0 at
    // the equator.
    std::optional<float> latitude;
    if (climate().ProjectClimate)
        latitude = climate().ProjectClimate->Latitude;
    // Designated initialisers have to follow the order in which HeatSupplyWindowInputs declares
    // its fields, so a new field goes in at its declared place, not at the end.
    return {.supply = supply,
            .library = heat::PrimEnergy(),
            .energyFiguresPerM2 = heat::heatGlobals().EnergySiffPerM2,
            .collectorHorizon = projectObjects().ShadingCollector,
            .sunPath = []() -> SunPathModule & { return sunPathModule(); },
            .latitude = latitude,
            .lastRun = calculationRun().engine(),
            .heatRun = state().run.heat,
            // No command sets the settings' own currency name: the locale's currency stands in for it.
            .currencyName = popt().CurrencyName.empty() ? popt().SCURRENCY : popt().CurrencyName,
            .projectFolder = popt().GetAdress().Project().Dir,
            .resultsStale = [] { projectGlobals().ResultsRefresh = 1; },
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
            .services = programServices()};
}

} // namespace qel
