#include "ui/forms/program_building_dialog.h"

#include "climate/climate_globals.h"
#include "construction/construction_globals.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/main_module_globals.h"
#include "startup/main_window_state.h"
#include "startup/program_state.h"
#include "ui/forms/program_shading_windows.h"

namespace qel {

BuildingDialogProgram programBuildingDialogContext() {
    return {.summary = UmData(),
            .copies = constructionGlobals().BuildingDialogValues,
            .language = []() -> Language & { return popt().Language(); },
            .programYear = [] { return projectGlobals().ProgramYear; },
            .constructionHost = constructionHost(),
            .setEnvelopeDialogMode = [](std::int16_t mode) { popt().UvalBase().Mode = mode; },
            .envelopeDialogMode = popt().UvalBase().Mode,
            .slabSettings = popt().UvalBase(),
            .dayType = [] { return USERDAY_I(); },
            .mainUA = mainModule().UAByDirection,
            .mainDialogActive = mainModule().Bygg_konActive,
            .specialValueCaptions = mainModule().SpecialValueCaption,
            .checkChange = popt().CheckChange,
            .run = [](const std::string &startedFrom) { CalculateOpenProject({.startedFrom = startedFrom}); },
            .resultsStale = [] { projectGlobals().ResultsRefresh = 1; },
            .project = project(),
            .sunTablesLoaded = [] { return static_cast<int>(climate().SunTablesLoaded); },
            .authorityAddress = [] { return popt().BuildingAuthorityAddress; },
            .stamp = [] { StampDateTime(); },
            .menusBusy = [] { SetMenusBusy(); },
            .menusChanged = [] { SetMenusEnabled(); },
            .solarShade = programSolarShadeContext,
            .services = programServices()};
}

} // namespace qel
