#include "construction/construction_globals.h"

#include "climate/climate_globals.h"
#include "common/program_services.h"
#include "construction/uvalue_class.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "results/air_heat_flow.h"
#include "settings/settings_globals.h"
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
    lastRunTables = [this] {
        if (runClassTables)
            return *runClassTables;
        return ClimateClassTables(climate().TempLevelHours);
    };
    leakageFlow = [](double Ti, double To) {
        return ProjectLeakageFlow(project(), USERDAY_I() == 2 ? 2 : 1, Ti, To);
    };
}

ConstructionGlobals::~ConstructionGlobals() = default;

double ProjectLeakageFlow(const Project &p, int d, double Ti, double To) {
    ResultProjectInputs in;
    in.Qe_Systemval.at(d) = p.Qe_Systemval(d);
    for (int row = 1; row <= 6; ++row)
        for (int col = 0; col <= 6; ++col)
            in.ComponentEnergyByDayType.at(d).at(row).at(col) = p.ComponentEnergyByDayType(d, row, col);
    in.Qe_VOLYM = p.Qe_VOLYM;
    in.Qe_Leaking = p.Qe_Leaking;
    in.Qe_Leakfakt = p.Qe_Leakfakt;
    return AirHeatFlowBySqrtDT(1, Ti, To, static_cast<std::int16_t>(d), in);
}

UmClass &UmData() {
    return projectObjects().UmData;
}

} // namespace qel
