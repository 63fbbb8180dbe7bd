/*
 * Builds the callbacks and settings for the three site dialogs and opens the map or the list. The
 * map and the list each hold a callback that records the other one in ClimatInputMode and then
 * opens it through openSiteDialog, which builds a new context for every opening. A climate reading
 * ends in siteClimateRead, which sets the zone, stamps the project and recalculates, in that
 * order.
 */
#include "ui/forms/program_climate_windows.h"

#include "climate/climate_globals.h"
#include "climate/climate_host.h"
#include "climate/forms/climate_windows_state.h"
#include "common/program_services.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/edit_helpers.h"
#include "startup/main_window_state.h"
#include "startup/program_state.h"
#include "ui/forms/windows_state_access.h"

namespace qel {

namespace {

// After a site's climate was read into the open project: the zone of the site, the change stamp and the
// program's recalculation.
void siteClimateRead() {
    std::int16_t keep = 0;
    // The zone comes before the run below, so that the recalculation already sees the new site's
    // zone.
    SetClimateZoneBySite(keep);
    StampDateTime();
    // The callback may be unset; the zone and the stamp are then still updated, but nothing is
    // recalculated.
    if (const auto &run = mainWindowState().calculation.recalculate)
        run();
}

} // namespace

SelOrt::Actions programSiteMapContext() {
    return {.climateFolder = climateHost().folderDir("Climate"),
            .language = popt().DefinedLanguage(),
            .askBbrZone = popt().GetBBRZone,
            .afterRead = siteClimateRead,
            .afterOk = [] { projectGlobals().ResultsRefresh = 1; },
            .optionalOpenList =
                [] {
                    // The mode is stored before the dialog opens: 1 stands for the list, 0 for the
                    // map.
                    popt().ClimatInputMode = 1;
                    openSiteDialog(false);
                }};
}

SelOrtInt::Actions programSiteListContext() {
    Project &p = project();
    return {.climateFolder = climateHost().folderDir("Climate"),
            .language = popt().DefinedLanguage(),
            .askBbrZone = popt().GetBBRZone,
            .correction = {{p.SpecialClimateFlag(1), p.SpecialValue(1, 12)},
                           {p.SpecialClimateFlag(2), p.SpecialValue(2, 12)}},
            .afterChange =
                [] {
                    // The results are marked before siteClimateRead, because that call may
                    // recalculate at once.
                    projectGlobals().ResultsRefresh = 1;
                    siteClimateRead();
                },
            .optionalOpenMap =
                [] {
                    popt().ClimatInputMode = 0;
                    openSiteDialog(true);
                }};
}

SelOrtSveby::Actions programSelOrtSvebyContext() {
    return {.afterRead = siteClimateRead};
}

// Leaves ClimatInputMode as it is; the callbacks that switch dialogs set it themselves before they
// call here.
void openSiteDialog(bool withMap) {
    if (withMap)
        showSelOrt(climateWindows(), climate(), climateHost(), popt().Language(), programServices(),
                   programSiteMapContext());
    else
        showSelOrtInt(climateWindows(), climate(), climateHost(), popt().Language(), programServices(),
                      programSiteListContext());
}

} // namespace qel
