/*
 * Puts together the economy window's context from the open project, the settings and the stored
 * result. Energies and cooling day are fixed when it is built, while the page frame asks for the
 * day type anew.
 */
#include "ui/forms/program_economy.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_page_frame.h"

#include "climate/climate_globals.h"
#include "economy/economy_values.h"
#include "project/project_model.h"
#include "results/result_store.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/economy_refresh.h"
#include "startup/program_state.h"

namespace qel {

EkonomiContext programEkonomiContext() {
    Project &p = project();
    RunEnergies run;
    // Without a result store only the floor area is filled in, and the energies keep their initial
    // state.
    if (ResultStore *store = programResultStore())
        run = EnergiesOfRun(store->Resultat(), p.Qe_Totalyta);
    else
        run.floorArea = p.Qe_Totalyta;
    // It counts as a cooling day only when the factor for the day type shown is exactly 1.
    return {.project = p,
            .settings = popt(),
            .run = run,
            .coolingDay = p.Qe_CoolFactor(USERDAY_I()) == 1.0f,
            .stamp = [&p] { StampDateTime(p); },
            .refreshPair = [] { RefreshProgramEconomy(); },
            .frameInputs = [] { return programPageFrameInputs(USERDAY_I()); },
            .services = programServices(),
            .print = plat::PrintOutput({}, currentPrompt()),
            .desktop = programDesktop()};
}

} // namespace qel
