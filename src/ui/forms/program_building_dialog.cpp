/*
 * Gathers the program's global state and actions into the one aggregate that the building dialog
 * works with. Entries written as lambdas look up their global when the dialog calls them, so they
 * follow later changes, while the other entries are bound when the context is built. The
 * recalculation, the regulation text and the leak calculator start only when the dialog calls
 * their entry.
 */
#include "ui/forms/program_building_dialog.h"

#include "climate/climate_globals.h"
#include "compliance/forms/bbr_sections.h"
#include "compliance/forms/compliance_windows_state.h"
#include "construction/construction_globals.h"
#include "construction/forms/construction_windows_state.h"
#include "hvac/forms/calc_leak_form.h"
#include "hvac/forms/hvac_windows_state.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/main_module_globals.h"
#include "startup/main_window_state.h"
#include "startup/program_state.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_page_frame.h"
#include "ui/forms/program_shading_windows.h"
#include "ui/forms/windows_state_access.h"

namespace qel {

BuildingDialogProgram programBuildingDialogContext() {
    // Designated initialisers must stand in the order in which BuildingDialogProgram declares its
    // members, so a new entry goes at its member's place and not at the end.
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
            .showRegulationText =
                [] {
                    // The text's context is built at each call, so a changed authority address
                    // takes effect the next time the text is shown.
                    showBBR(
                        regulationTextContext(popt().BuildingAuthorityAddress, complianceWindows().bbr()));
                },
            .stamp = [] { StampDateTime(); },
            .menusBusy = [] { SetMenusBusy(); },
            .menusChanged = [] { SetMenusEnabled(); },
            .solarShade = programSolarShadeContext,
            .services = programServices(),
            .windows = constructionWindows(),
            .leakCalculator =
                [](CalcLeakForm::Transfer transfer, const Services &services, QWidget *owner) {
                    // The transfer arrives by value and is moved on into the window; it must not
                    // be read here after this call.
                    showCalcLeakForm(hvacWindows().calcLeakForm(), std::move(transfer), services, owner);
                },
            .desktop = programDesktop(),
            .pagePrint = {.settings = popt(), .frameInputs = [] { return programPageFrameInputs(1); }}};
}

} // namespace qel
