#pragma once
// The globals of the schedule area, one set per program state: the binding of the schedule dialogs to the
// project and the calculation, which their opener hands them.
#include "loads/loads_host.h"
#include "loads/shema_grupp.h"

#include <memory>

namespace qel {

struct LoadsGlobals {
    // The open project's and the calculation's side of the dialogs: start-up installs its own, a test may
    // install another.
    std::shared_ptr<LoadsHost> host;
};

LoadsGlobals &loadsGlobals();
// The installed host of the program state; start-up, which installs it, defines this.
LoadsHost &loadsHost();

} // namespace qel
