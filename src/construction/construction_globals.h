#pragma once
// The globals of the construction area: the run's material library, the drawn-wall calculator's stored wall,
// the building dialog's working copies of the envelope values, and what the calculators ask of the rest of
// the program. One set per program state.
#include "construction/envelope_values.h"
#include "construction/material.h"
#include "construction/transmission.h"
#include "construction/um_class.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace qel {

class UValue_Class;
struct Project;

struct ConstructionGlobals {
    ConstructionGlobals();
    ~ConstructionGlobals();
    ConstructionGlobals(const ConstructionGlobals &) = delete;
    ConstructionGlobals &operator=(const ConstructionGlobals &) = delete;

    Material MaterialLib;
    // The drawn-wall calculator's wall, kept for the rest of the run once made.
    std::shared_ptr<UValue_Class> StoredWall;
    // DefaultRoof, DefaultFacade, DefaultWindow, PortAreaInput, PortUValInput, DefaultBase and
    // DefaultFacadeKind: the building dialog's working copies of the envelope values.
    EnvelopeValues BuildingDialogValues;

    // The envelope values of a set (0 project model, 1 working copies). Start-up's: the open project's
    // model and BuildingDialogValues. Any other set gives all zeros.
    std::function<EnvelopeValues(int set)> envelopeValues;
    // The changed project is stamped and calculated once, then the results window re-selects its
    // diagram; startedFrom names the starter ("Uvärdes beräkning"). Start-up's: only the change stamp.
    std::function<void(const std::string &startedFrom)> recalculateProject;
    // The results window resets its diagram choice at its next refresh (ResultsRefresh = 1).
    std::function<void()> requestResultsRefresh;
    // The per-class tables of the last calculation run, which the run leaves here; nothing before a run.
    std::optional<LastRunClassTables> runClassTables;
    // What the last calculation run left per outdoor-temperature class. Start-up's: runClassTables, or
    // before a run the outdoor air of the climate in use.
    std::function<LastRunClassTables()> lastRunTables;
    // AirHeatFlowBySqrtDT(1, Ti, To) of the open project on the current day type, W/°C.
    std::function<double(double Ti, double To)> leakageFlow;
};

ConstructionGlobals &constructionGlobals();

// The air-leakage heat-loss coefficient of project p on day type d (1 weekday, 2 holiday) for the indoor
// and outdoor temperatures Ti and To, °C: AirHeatFlowBySqrtDT of day part 1, W/°C.
double ProjectLeakageFlow(const Project &p, int d, double Ti, double To);

// The project's envelope summary: the one the project file reads and writes. The building dialog and the
// bridge editor replace it by their accepted working copy.
UmClass &UmData();
inline Material &MaterialLib() {
    return constructionGlobals().MaterialLib;
}

} // namespace qel
