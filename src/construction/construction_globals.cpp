#include "construction/construction_globals.h"

#include "common/program_services.h"
#include "construction/uvalue_class.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "startup/main_window_state.h"

namespace qel {

ConstructionGlobals::ConstructionGlobals() {
    envelopeValues = [this](int set) {
        if (set == kProjectModel)
            return envelopeValuesOf(project());
        if (set == kBuildingDialog)
            return BuildingDialogValues;
        return EnvelopeValues{};
    };
    recalculateProject = [](const std::string &) { StampDateTime(); };
    requestResultsRefresh = [] { projectGlobals().ResultsRefresh = 1; };
    lastRunTables = [] { return LastRunClassTables{}; };
    leakageFlow = [](double, double) { return 0.0; };
}

ConstructionGlobals::~ConstructionGlobals() = default;

UmClass &UmData() {
    return projectObjects().UmData;
}

} // namespace qel
