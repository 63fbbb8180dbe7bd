/*
 * Gathers the calculator's inputs from the program's global objects into one bundle, with a
 * callback that marks the material library as changed; the page-frame callback is taken by value
 * and moved into the result.
 */
#include "startup/uval_calc_inputs.h"

#include "construction/construction_globals.h"
#include "project/project_model.h"
#include "settings/settings_globals.h"
#include "startup/data_libraries.h"
#include "startup/main_module_globals.h"

#include <utility>

namespace qel {

UvalCalcInputs openProjectUvalCalcInputs(RequiredFunction<PageFrameInputs()> frameInputs) {
    ConstructionGlobals &g = constructionGlobals();
    return {project(),
            g.BuildingDialogValues,
            popt(),
            MaterialLib(),
            constructionHost(),
            g.StoredWall,
            mainModule().Bygg_konActive,
            projectGlobals().ProgramYear,
            [] { dataLibraries().MaterialLibChanged = vb::vbTrue; },
            std::move(frameInputs)};
}

} // namespace qel
