#include "ui/forms/program_economy.h"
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
    EkonomiContext c;
    Project &p = project();
    c.project = &p;
    c.settings = &popt();
    if (ResultStore *store = programResultStore())
        c.run = EnergiesOfRun(store->Resultat(), p.Qe_Totalyta);
    else
        c.run.floorArea = p.Qe_Totalyta;
    c.coolingDay = p.Qe_CoolFactor(USERDAY_I()) == 1.0f;
    c.refreshPair = [] { RefreshProgramEconomy(); };
    c.frameInputs = [] { return programPageFrameInputs(USERDAY_I()); };
    return c;
}

} // namespace qel
