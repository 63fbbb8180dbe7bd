/*
 * Copies what a run needs from the open project's shared objects into one plain struct, and writes
 * that project out as a backup file. Both functions read program-wide state, so they show the
 * project as it is at the moment of the call.
 */
#include "startup/calculation_run_sources.h"

#include "heatsupply/heat_supply_globals.h"
#include "heatsupply/primar_energi.h"
#include "platform/atomic_file.h"
#include "platform/vb.h"
#include "project/project_files.h"
#include "project/project_model.h"

#include <exception>

namespace qel {

ProgramRunSources gatherProgramRunSources() {
    ProgramRunSources s;
    ProjectObjects &objects = projectObjects();
    s.ControlledAreaUA =
        vb::toSingle(static_cast<double>(objects.ControlledAreas.Area[6]) * objects.ControlledAreas.Uval[6]);
    s.horizonEditData = objects.ShadingWindow.EditData;
    // Kind and season count from 1, direction from 0: kind 2, direction 3, season 1 lands at index
    // 16, and the last slot is 19.
    for (int kind = 1; kind <= 2; ++kind)
        for (int d = 0; d <= 4; ++d)
            for (int season = 1; season <= 2; ++season)
                s.horizonFactors[ProgramRunSources::horizonIndex(kind, d, season)] =
                    objects.ShadingWindow.ShadingFactors(kind, d, season);
    s.collectorHorizonEditData = objects.ShadingCollector.EditData;
    heat::Primärenergi &supply = heat::HeatSupply();
    for (int u = 1; u <= supply.NrOfUnits; ++u)
        if (const heat::PrimärEnergiUnits *unit = supply.Unit(u))
            s.unitHorizonUse.push_back(unit->UseHorisont);
    return s;
}

bool writeBackupProject(const std::filesystem::path &target, std::string &error) {
    Project &p = project();
    // Kept before the capture so that success and failure alike can put it back; otherwise a
    // backup could alter whether the project counts as changed.
    const std::int16_t changed = p.DataChanged;
    try {
        ProjectOutside x = CaptureOutside();
        const std::string bytes = ProjectFileBytes(OpenProjectParts(x), target.string());
        p.DataChanged = changed;
        const plat::WriteResult written = plat::replaceFileAtomically(target, bytes);
        if (!written) {
            error = written.error;
            return false;
        }
        return true;
    } catch (const std::exception &e) {
        p.DataChanged = changed;
        error = e.what();
        return false;
    }
}

} // namespace qel
