/*
 * Ties the construction calculators to the open project, whose model is read at each call, and to
 * the construction globals, which hold the dialog's values and the last run's tables.
 */
#include "startup/program_construction_host.h"

#include "climate/climate_globals.h"
#include "project/project_model.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/main_window_state.h"

namespace qel {

ConstructionHost &constructionHost() {
    return *constructionGlobals().host;
}

Material &MaterialLib() {
    return constructionGlobals().MaterialLib;
}

EnvelopeValues ProgramConstructionHost::envelopeValues(int set) {
    if (set == kProjectModel)
        return envelopeValuesOf(project());
    if (set == kBuildingDialog)
        return globals_.BuildingDialogValues;
    // An unknown set gives default-built values, not an error.
    return EnvelopeValues{};
}

void ProgramConstructionHost::recalculateProject(const std::string &startedFrom) {
    StampDateTime();
    CalculateOpenProject({.startedFrom = startedFrom});
}

void ProgramConstructionHost::requestResultsRefresh() {
    // This only leaves a request in the project globals; nothing is redrawn here.
    projectGlobals().ResultsRefresh = 1;
}

LastRunClassTables ProgramConstructionHost::lastRunTables() {
    if (globals_.runClassTables)
        return *globals_.runClassTables;
    return ClimateClassTables(climate().TempLevelHours);
}

double ProgramConstructionHost::leakageFlow(double Ti, double To) {
    // Day type 2 is passed on as 2 and every other value as 1.
    return ProjectLeakageFlow(project(), USERDAY_I() == 2 ? 2 : 1, Ti, To);
}

} // namespace qel
