#pragma once
// The globals of the construction area: the run's material library, the drawn-wall calculator's stored wall,
// the building dialog's working copies of the envelope values, and what the calculators ask of the rest of
// the program. One set per program state.
#include "construction/construction_host.h"
#include "construction/envelope_values.h"
#include "construction/material.h"
#include "construction/transmission.h"
#include "construction/um_class.h"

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
    // DefaultRoof, DefaultFacade, DefaultWindow, PortAreaInput, PortUValInput, DefaultBase,
    // DefaultFacadeKind and the rest: the building dialog's working copies of the envelope values.
    EnvelopeWorkingCopies BuildingDialogValues;

    // The per-class tables of the last calculation run, which the run leaves here; nothing before a run.
    std::optional<LastRunClassTables> runClassTables;
    // The rest of the program as the calculators see it; start-up installs the program's.
    std::shared_ptr<ConstructionHost> host;
};

ConstructionGlobals &constructionGlobals();
// The installed host and the run's material library of the program state; start-up, which holds them,
// defines these and MaterialLib.
ConstructionHost &constructionHost();

// The air-leakage heat-loss coefficient of project p on day type d (1 weekday, 2 holiday) for the indoor
// and outdoor temperatures Ti and To, °C: AirHeatFlowBySqrtDT of day part 1, W/°C.
double ProjectLeakageFlow(const Project &p, int d, double Ti, double To);

// The project's envelope summary: the one the project file reads and writes. The building dialog and the
// bridge editor replace it by their accepted working copy.
UmClass &UmData();
Material &MaterialLib();

} // namespace qel
