/*
 * Hands the last run's energies, taken with the project's total area, to RefreshEconomyPair
 * together with the project's economy values and reference record.
 */
#include "startup/economy_refresh.h"

#include "economy/economi_class.h"
#include "economy/economy_values.h"
#include "project/project_model.h"
#include "results/result_store.h"
#include "startup/calculation_run.h"
#include "startup/global_objects.h"
#include "startup/program_state.h"

namespace qel {

void RefreshProgramEconomy() {
    GlobalObjects &g = globalObjects();
    ResultStore *store = programResultStore();
    // All three are tested before the project is read or a pointer is followed.
    if (!g.Economy || !g.EconomyRef || !store)
        return;
    const Project &p = project();
    RefreshEconomyPair(*g.Economy, *g.EconomyRef, EnergiesOfRun(store->Resultat(), p.Qe_Totalyta),
                       ReadEconomyValues(p), ReadReferenceRecord(p));
}

} // namespace qel
