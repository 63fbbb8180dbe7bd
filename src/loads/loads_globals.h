#pragma once
// The globals of the schedule area, one set per program state: the schedule group the schedule editor
// works on and the binding of the schedule dialogs to the project and the calculation.
#include "loads/loads_host.h"
#include "loads/shema_grupp.h"

#include <memory>

namespace qel {

struct LoadsGlobals {
    // The group the schedule editor and the forms that open it work on; its global list is the editor's
    // template library. The opener sets it before it shows the editor; while it is empty the editor works
    // on the program-wide group (popt().GS()).
    std::shared_ptr<ShemaGrupp> EditShemaGrupp;
    // The project and calculation side of the dialogs: start-up installs its own, a test may install another.
    std::shared_ptr<LoadsHost> host;
};

LoadsGlobals &loadsGlobals();
inline LoadsHost &loadsHost() {
    return *loadsGlobals().host;
}

} // namespace qel
