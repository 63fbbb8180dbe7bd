/*
 * Fills in the page frame's inputs from the open project, then adds the chosen site's name and the
 * local time. PageFrameInputsOf is handed programReportValueText, through which it can get report
 * values as formatted text.
 */
#include "ui/forms/program_page_frame.h"

#include "climate/climate_globals.h"
#include "common/clock.h"
#include "common/program_services.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "reports/data_container.h"
#include "reports/report_values.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/report_runs.h"

namespace qel {

std::string programReportValueText(int variable, int selection) {
    const reports::DataContainer catalogue;
    const reports::ReportDefinition none;
    const ReportRunSettings s = programReportSettings(none);
    const std::unique_ptr<reports::EconomyPair> economy = programEconomyPair();
    // The source set is given a bare pointer into economy, and values is built over catalogue,
    // current and diagnostics. Keep this order of declaration, so that each outlives what was
    // built from it.
    const reports::SourceSet current = openProjectSources(s, economy.get());
    reports::ReportDiagnostics diagnostics;
    const reports::ReportValues values(catalogue, current, diagnostics);
    reports::Presentation presentation;
    presentation.Timepart = selection;
    return values.FormatedValue(variable, presentation);
}

PageFrameInputs programPageFrameInputs(std::int16_t dayType) {
    PageFrameInputs in =
        PageFrameInputsOf(project(), dayType, popt().Language().Strings(2470), programReportValueText);
    in.climateName = climate().ChosenSiteName;
    in.now = currentClock().localNow();
    return in;
}

} // namespace qel
